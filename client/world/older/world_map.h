// Unreached: no scene of the game holds the older picture of the whole country. It stays unused, beside the live code,
// and is no pattern for new code (docs/architecture.md).
#pragma once

#include "engine/scene/scene_object.h"

// The parts of a picture of the whole country, on which a tap travels. No screen shows one at present.

namespace vesk {

/// An object's rectangle on the canvas.
struct RectTransform final : Component {
    explicit RectTransform(Vec2 size) : Size(size) {}

    Vec2 Size;
    /// Of its lower-left and upper-right corners from their anchors.
    Vec2 OffsetMin{0}, OffsetMax{0};
};

/// Makes the rectangle beside it fill its anchors.
class ResetTransformPosition final : public Component {
public:
    Handle<RectTransform> rect;

private:
    void OnCreated() override { rect = Object().Get<RectTransform>(); }
    void OnFirstActivated() override;
};

/// Stretches the rectangle beside it over the canvas, each time it is enabled.
class WorldMapScaler final : public Component {
public:
    explicit WorldMapScaler(RectTransform& canvas) : CanvasRect(canvas) {}

    Handle<RectTransform> CanvasRect;
    float width = 0, height = 0;

private:
    void OnEnabled() override;
};

struct WorldMapMouseDriver final : Component {
    /// Asks to travel to the map of that name, if there is one.
    static void ClickedMapFromWorldMap(const std::string& map_name);
};

}  // namespace vesk
