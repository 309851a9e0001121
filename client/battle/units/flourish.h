#pragma once

#include <string_view>

#include "engine/drawing/drawables.h"

namespace vesk {

/// One picture that moves for a moment and is gone. Effects and blows are made of these.
struct Flourish {
    enum class Motion {
        Burst,  ///< flares up at the height of the chest
        Fall,   ///< comes down from the sky
        Erupt,  ///< shoots up from the ground
        Flash,  ///< flickers where it stands
        Sweep,  ///< rolls in from the side
        Rise,   ///< drifts upwards
        Seal,   ///< spreads flat on the ground
    };

    /// Its name in art/effects/. The pictures there point to the right.
    std::string_view art;
    Motion motion;
    float size;
    Color tint;

    /// How long one that falls or sweeps takes to reach its place. The others are there at once.
    float Approach() const;
    /// Plays it at `place` within `parent` after `delay` seconds, heading right or left.
    void Play(SceneObject& parent, Vec3 place, bool heads_left = false, float delay = 0) const;
};

Art EffectArt(std::string_view name);

}  // namespace vesk
