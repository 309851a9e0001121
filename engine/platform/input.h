#pragma once

#include <string_view>

#include "engine/core/geometry.h"
#include "engine/core/signal.h"

namespace vesk {

enum class Key { Escape, Tab, Return, Space, Left, Right, Up, Down, W, A, S, D };

/// The input that no widget took. The shell feeds it between frames, and it holds still during one.
class Input {
public:
    /// A tap on the world, in canvas units with y up. Raised at the start of a frame.
    static inline constinit Signal<Vec2> Tapped;
    /// Wheel notches or a pinch over the world; positive is closer.
    static inline constinit Signal<float> Zoomed;

    static bool IsHeld(Key key);
    /// True for the one frame after the key went down.
    static bool WentDown(Key key);
    /// The named on-screen stick, each axis from -1 to 1, y up.
    static Vec2 Stick(std::string_view name);

    static void FeedKey(Key key, bool down);
    static void FeedTap(Vec2 point);
    static void FeedZoom(float amount);
    static void FeedStick(std::string_view name, Vec2 axes);
    /// For when the window loses the keyboard, and will not hear keys come up.
    static void ReleaseKeys();

    static void BeginFrame();
};

}  // namespace vesk
