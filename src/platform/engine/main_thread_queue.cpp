#include "platform/engine/main_thread_queue.h"

#include <mutex>

namespace pavo {

struct MainThreadQueue::Poster::Shared {
    std::mutex mutex;
    bool open = true;
    std::vector<std::function<void()>> work;
    std::function<void()> wake;
};

void MainThreadQueue::Poster::post(std::function<void()> f) const {
    std::function<void()> wake;
    {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        if (!shared_->open) return;
        shared_->work.push_back(std::move(f));
        wake = shared_->wake;
    }
    if (wake) wake();
}

void MainThreadQueue::setWaker(std::function<void()> wake) {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->wake = std::move(wake);
}

MainThreadQueue::MainThreadQueue() : shared_(std::make_shared<Poster::Shared>()) {}

MainThreadQueue::~MainThreadQueue() {
    // A helper thread still waiting may post later: it must find the queue closed rather
    // than keep work that nobody will run.
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->open = false;
        dropped.swap(shared_->work);
        shared_->wake = nullptr;
    }
}

int MainThreadQueue::runPosted() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        work.swap(shared_->work);
    }
    // Run outside the lock: the work may post again (it then runs next frame).
    for (auto& f : work)
        f();
    return int(work.size());
}

} // namespace pavo
