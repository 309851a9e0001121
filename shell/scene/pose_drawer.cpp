#include "shell/scene/pose_drawer.h"

namespace vesk::shell {

PoseDrawer::PoseDrawer() {
    pool_.setMaxThreadCount(kThreads);
}

PoseDrawer::~PoseDrawer() {
    {
        const std::lock_guard lock(mutex_);
        waiting_.clear();
    }
    pool_.waitForDone();
}

void PoseDrawer::Begin() {
    std::vector<std::pair<size_t, Raster>> finished;
    {
        std::unique_lock lock(mutex_);
        // What no thread has taken up yet is drawn here rather than waited for.
        while (RunOne(lock)) continue;
        idle_.wait(lock, [&] { return running_ == 0; });
        finished.swap(finished_);
    }
    ++now_;
    std::erase_if(at_hand_, [&](const auto& drawn) { return now_ - drawn.second.since >= kAtHandFor; });
    for (auto& [key, raster] : finished) at_hand_.insert_or_assign(key, Drawn{std::move(raster), now_});
    asked_.clear();
    asked_now_ = 0;
}

void PoseDrawer::Ask(size_t key, Draw draw) {
    if (asked_now_ >= kAheadAFrame || Knows(key)) return;
    ++asked_now_;
    asked_.insert(key);
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back({key, std::move(draw)});
    }
    pool_.start([this] { Work(); });
}

std::optional<Raster> PoseDrawer::Take(size_t key) {
    const auto found = at_hand_.find(key);
    if (found == at_hand_.end()) return std::nullopt;
    Raster raster = std::move(found->second.raster);
    at_hand_.erase(found);
    return raster;
}

void PoseDrawer::Work() {
    std::unique_lock lock(mutex_);
    RunOne(lock);
}

bool PoseDrawer::RunOne(std::unique_lock<std::mutex>& lock) {
    if (waiting_.empty()) return false;
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    ++running_;
    lock.unlock();
    Raster raster = job.draw();
    // What the drawing held goes here, not under the lock.
    job.draw = nullptr;
    lock.lock();
    --running_;
    finished_.emplace_back(job.key, std::move(raster));
    idle_.notify_all();
    return true;
}

}  // namespace vesk::shell
