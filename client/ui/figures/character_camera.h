#pragma once

#include "engine/drawing/camera.h"

namespace vesk {

/// The limits within which a camera may slide over the map.
struct NumericBoundaries final : Component {
    struct Side {
        bool used = false;
        float value = 0;
    };

    bool UseNumericBoundaries = false;
    Side Left, Right, Bottom, Top;
};

/// Places the angled camera of its object, and works out its `NumericBoundaries`.
class CharacterCamera final : public Singleton<CharacterCamera> {
public:
    /// `grid_size` gives the width and depth of the path grid.
    explicit CharacterCamera(std::function<Vec2()> grid_size) : grid_size_(std::move(grid_size)) {}

    float Distance = Camera::kStandardDistance;
    float Angle = Camera::kStandardPitch;  ///< degrees
    float yOffset = 10;

    /// A value that is not above zero is left as it was.
    void SetCameraValue(float distance, float angle);
    void UpdateCamera(float character_y);

private:
    void OnCreated() override;
    float OrthographicSize() const;

    std::function<Vec2()> grid_size_;
    Handle<Camera> camera_;
    Handle<NumericBoundaries> boundaries_;
};

}  // namespace vesk
