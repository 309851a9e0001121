#pragma once

#include <QThreadPool>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "shell/scene/raster.h"

namespace vesk::shell {

/// Draws the poses that figures will need in the next composition on threads of its own, while the frame is painted.
/// A drawing is handed over only on the main thread, and all it uses is its own: it touches no cache.
///
/// What is shown never depends on how fast the threads are: as a composition begins, what was asked in the last one
/// is finished, by the main thread too if need be, and then at hand for a few compositions.
class PoseDrawer {
public:
    using Draw = std::function<Raster()>;

    static constexpr int kThreads = 2;
    /// The poses asked in one composition, and so the longest that the queue grows.
    static constexpr int kAheadAFrame = 6;
    /// Compositions for which a drawing is at hand; one that no figure took by then is dropped.
    static constexpr int kAtHandFor = 2;

    PoseDrawer();
    /// Waits for what is being drawn; what waits is dropped.
    ~PoseDrawer();
    PoseDrawer(const PoseDrawer&) = delete;
    PoseDrawer& operator=(const PoseDrawer&) = delete;

    /// Begins another composition.
    void Begin();
    /// Whether it is at hand or asked for.
    bool Knows(size_t key) const { return at_hand_.contains(key) || asked_.contains(key); }
    /// Asks for it to be drawn for the next composition, if there is room. `draw` runs on another thread, and must
    /// own or share all that it uses.
    void Ask(size_t key, Draw draw);
    std::optional<Raster> Take(size_t key);

private:
    struct Job {
        size_t key;
        Draw draw;
    };
    struct Drawn {
        Raster raster;
        int64_t since;
    };

    void Work();
    /// Runs one that waits; false if none does.
    bool RunOne(std::unique_lock<std::mutex>& lock);

    // Shared with the threads, under `mutex_`.
    std::mutex mutex_;
    std::condition_variable idle_;
    std::deque<Job> waiting_;
    int running_ = 0;
    std::vector<std::pair<size_t, Raster>> finished_;

    // The main thread's own.
    std::unordered_set<size_t> asked_;
    std::unordered_map<size_t, Drawn> at_hand_;
    int64_t now_ = 0;
    int asked_now_ = 0;

    /// Last, so that it goes first, and waits for its threads while the rest is still there.
    QThreadPool pool_;
};

}  // namespace vesk::shell
