#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace pavo {

/// Work that another thread (a device service waiting on a program it started) hands back
/// to the main thread, where everything of the scene runs. The scene runs what was posted
/// at the start of each frame, right after taking the input.
class MainThreadQueue {
public:
    /// Where other threads post; it may outlive the queue, and what is posted then is dropped.
    class Poster {
    public:
        /// Any thread: queues `f` for the main thread.
        void post(std::function<void()> f) const;

    private:
        friend class MainThreadQueue;
        struct Shared;
        explicit Poster(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}
        std::shared_ptr<Shared> shared_;
    };

    MainThreadQueue();
    ~MainThreadQueue();
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    /// A handle for another thread.
    Poster poster() const { return Poster(shared_); }
    /// Any thread: queues `f` for the main thread.
    void post(std::function<void()> f) const { poster().post(std::move(f)); }
    /// Main thread: `wake` runs on the posting thread after each post, so that a loop
    /// asleep until its next event learns that work waits (null: nothing runs).
    void setWaker(std::function<void()> wake);
    /// Main thread: runs, in order, what was posted before the call; work posted meanwhile
    /// waits for the next call. Returns how many ran.
    int runPosted();

private:
    std::shared_ptr<Poster::Shared> shared_;
};

} // namespace pavo
