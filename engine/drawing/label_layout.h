#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/geometry.h"

namespace vesk {

/// Keeps the labels over the scene readable. Each gives way to the labels placed before it and to the controls that
/// stand over the scene: it moves a little aside or, where there is no room near its place, it fades. A label that had
/// to move keeps to the side it took for as long as that stays free, so that two who walk past each other don't
/// trade places in every frame.
class LabelLayout {
public:
    struct Label {
        uint64_t key;  ///< the same in every frame
        Rect box;      ///< where it would be drawn, in canvas units
        int rank;      ///< the higher are placed first; of one rank, the lower key
    };
    struct Placement {
        Vec2 shift{0};  ///< in canvas units
        float alpha = 1;
    };

    /// How far a label may move from its place, in its own width and height.
    static constexpr Vec2 kReach{0.6f, 1.3f};
    /// Kept free between labels, and round the controls, in canvas units.
    static constexpr float kGap = 2;
    static constexpr float kFaded = 0.2f;
    /// A label fades out, or back in, over this many frames.
    static constexpr int kFadeFrames = 4;

    /// One frame's placements, in the order of `labels`. A label that was not in the last frame's starts at its alpha.
    std::vector<Placement> Place(std::span<const Label> labels, std::span<const Rect> covers);

private:
    std::unordered_map<uint64_t, Placement> last_;
};

}  // namespace vesk
