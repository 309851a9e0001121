/*
 * Turns what Ask queued during one composition into rasters at the next Begin, from where Take
 * moves each out once.
 */
#include "shell/scene/pose_drawer.h"

namespace vesk::shell {

void PoseDrawer::Begin() {
    ++now_;
    // With kAtHandFor at 2, a raster stored in composition 5 is still there in 6 and is erased as
    // 7 begins.
    std::erase_if(at_hand_, [&](const auto& drawn) { return now_ - drawn.second.since >= kAtHandFor; });
    // What the crew hasn't taken up yet is drawn here rather than waited for.
    for (auto& [key, drawing] : asked_) {
        if (Raster* raster = drawing.Get()) at_hand_.insert_or_assign(key, Drawn{std::move(*raster), now_});
    }
    asked_.clear();
}

void PoseDrawer::Ask(size_t key, Draw draw) {
    if (std::ssize(asked_) >= kAheadAFrame || Knows(key)) return;
    asked_.try_emplace(key, std::move(draw), crew::Wanted::NextFrame);
}

std::optional<Raster> PoseDrawer::Take(size_t key) {
    const auto found = at_hand_.find(key);
    if (found == at_hand_.end()) return std::nullopt;
    Raster raster = std::move(found->second.raster);
    at_hand_.erase(found);
    return raster;
}

}  // namespace vesk::shell
