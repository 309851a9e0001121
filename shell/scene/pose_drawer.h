#pragma once

#include <functional>
#include <optional>
#include <unordered_map>

#include "shell/scene/crew.h"
#include "shell/scene/raster.h"

namespace vesk::shell {

/// Has the frame's crew draw the poses that figures will need in the next composition, while the frame is painted.
/// A drawing is handed over only on the main thread, and all it uses is its own: it touches no cache.
///
/// What is shown never depends on how fast the crew is: as a composition begins, what was asked in the last one is
/// finished, by the main thread too if need be, and then at hand for a few compositions. A drawing that fails is
/// never at hand; the figure then draws its pose as it would any other that isn't.
class PoseDrawer {
public:
    using Draw = std::function<Raster()>;

    /// The poses asked in one composition.
    static constexpr int kAheadAFrame = 6;
    /// Compositions for which a drawing is at hand; one that no figure took by then is dropped.
    static constexpr int kAtHandFor = 2;

    /// Begins another composition.
    void Begin();
    /// Whether it is at hand or asked for.
    bool Knows(size_t key) const { return at_hand_.contains(key) || asked_.contains(key); }
    /// Asks for it to be drawn for the next composition, if there is room. `draw` runs on another thread, and must
    /// own or share all that it uses.
    void Ask(size_t key, Draw draw);
    std::optional<Raster> Take(size_t key);

private:
    struct Drawn {
        Raster raster;
        int64_t since;
    };

    /// Gone with this, the drawings that the crew hasn't begun are dropped and the others waited for.
    std::unordered_map<size_t, crew::Later<Raster>> asked_;
    std::unordered_map<size_t, Drawn> at_hand_;
    int64_t now_ = 0;
};

}  // namespace vesk::shell
