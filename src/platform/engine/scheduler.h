#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pavo {

class Component;

/// Delayed and repeating calls of a component's own operations by name. A call holds the
/// component's serial, so one whose component is gone is dropped, never run.
class Scheduler {
public:
    /// Runs `op` on `c` at `now + delay`, then every `interval` seconds when interval > 0.
    void add(Component& c, std::string op, double now, float delay, float interval = -1);
    void cancel(const Component& c);
    bool pending(const Component& c) const;
    /// Runs every call due at `now`, in the order they fall due; a call added while running
    /// waits for the next frame. Returns how many ran.
    int runDue(double now);
    /// The clock time at which the next call falls due; infinity when none waits.
    double nextDue() const;
    std::size_t size() const { return calls_.size(); }

private:
    struct Call {
        std::uint64_t component;
        std::string op;
        double due;
        float interval;
        std::uint64_t order;
    };
    std::vector<Call> calls_;
    std::uint64_t nextOrder_ = 0;
};

} // namespace pavo
