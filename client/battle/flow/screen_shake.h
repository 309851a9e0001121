#pragma once

#include "engine/motion/tween.h"

namespace vesk {

/// The jolt of the whole field at a blow.
class ScreenShake final : public Component {
public:
    /// No jolt goes farther, in scene units.
    static constexpr float kReach = 0.25f;

    Vec3 Offset{0};

    void Play() {
        Tween(*this).Run(0.2f, [this](float share) {
            Offset = kReach * (1 - share) * Vec3(std::cos(share * 15), std::sin(share * 11) / 2, 0);
        });
    }
};

}  // namespace vesk
