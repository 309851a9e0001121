#pragma once

#include "engine/core/geometry.h"
#include "shared/model/positions.h"

namespace vesk {

/// Between the server's map positions and the scene: X and Y are the scene's x and z.
class VectorConverter {
public:
    /// No position lies farther out on any axis.
    static constexpr float kLimit = 100'000;

    /// On the ground there, or at the height Z where there is none. What is not a number counts as 0, and what lies
    /// off the current map is brought to its edge.
    static Vec3 VectorToVector2(Vector position);
    static Vector Vector2ToVector(Vec3 position) { return {position.x, position.z, 0}; }
};

/// A scene position for the log.
std::string Describe(Vec3 position);

}  // namespace vesk
