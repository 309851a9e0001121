#pragma once

#include <array>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vesk {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;  ///< in the scene y is up
using Quat = glm::quat;

inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// From degrees: roll about z, then pitch about x, then yaw about y. Yaw 0 faces +z and yaw 90 faces +x.
inline Quat Euler(float pitch, float yaw, float roll) {
    return glm::angleAxis(glm::radians(yaw), Vec3(0, 1, 0)) * glm::angleAxis(glm::radians(pitch), Vec3(1, 0, 0)) *
           glm::angleAxis(glm::radians(roll), Vec3(0, 0, 1));
}

/// A rectangle on the canvas, whose origin is its bottom-left corner, y up.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    /// Bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> Corners() const { return {{{x, y}, {x, y + height}, {x + width, y + height}, {x + width, y}}}; }
    bool operator==(const Rect&) const = default;
};

}  // namespace vesk
