/*
 * Holds delayed calls by component serial and runs those that have fallen due. `runDue` works from
 * a sorted copy and finds each call again by its `order`, so operations may add or cancel calls
 * while it runs.
 */
#include "platform/engine/scheduler.h"

#include <algorithm>
#include <limits>

#include "platform/engine/clock.h"
#include "platform/engine/component.h"
#include "platform/engine/log.h"
#include "platform/engine/refs.h"

namespace pavo {

void Scheduler::add(Component& c, std::string op, double now, float delay, float interval) {
    calls_.push_back(
        {c.serial(), std::move(op), now + std::max(0.f, delay), interval, nextOrder_++});
}

void Scheduler::cancel(const Component& c) {
    // Drops all calls of the component, whatever their operation.
    std::erase_if(calls_, [&](const Call& k) { return k.component == c.serial(); });
}

bool Scheduler::pending(const Component& c) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& k) { return k.component == c.serial(); });
}

double Scheduler::nextDue() const {
    double next = std::numeric_limits<double>::infinity();
    for (const Call& k : calls_)
        if (Liveness::component(k.component)) next = std::min(next, k.due);
    return next;
}

int Scheduler::runDue(double now) {
    // Take the due calls out first: running one may add or cancel others.
    std::vector<Call> due;
    std::uint64_t limit = nextOrder_;
    int ran = 0;
    for (auto& k : calls_)
        if (k.due <= now + Clock::kResolution && k.order < limit) due.push_back(k);
    std::stable_sort(due.begin(), due.end(), [](const Call& a, const Call& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (const Call& k : due) {
        auto it = std::find_if(calls_.begin(), calls_.end(),
                               [&](const Call& c) { return c.order == k.order; });
        if (it == calls_.end()) continue; // cancelled by an earlier call this frame
        Component* c = Liveness::component(k.component);
        if (k.interval > 0) {
            // Counted from the due time, not from `now`, so lateness does not add up: due at 1.0
            // with interval 0.5 and run at 1.2, it is next due at 1.5. A call far behind catches
            // up one step per `runDue`.
            it->due += k.interval;
            it->order = nextOrder_++;
        } else {
            // The list is settled before the operation runs, because that may change `calls_` and
            // invalidate `it`.
            calls_.erase(it);
        }
        if (!c) continue;
        ++ran;
        if (!c->call(k.op)) Log::error("no operation " + k.op + " on " + c->typeName());
    }
    std::erase_if(calls_, [](const Call& k) { return !Liveness::component(k.component); });
    return ran;
}

} // namespace pavo
