#pragma once

#include "engine/core/signal.h"

namespace vesk {

/// The points of a frame at which whole systems do their work. `Engine::Step` shows the order.
struct FramePhases {
    static inline constinit Signal<> Begin;    ///< before the components' updates
    static inline constinit Signal<> Animate;  ///< after updates, routines and tweens: clips, paths, triggers
    static inline constinit Signal<> Layout;   ///< after the late updates: the shell lays out its widgets
};

}  // namespace vesk
