/*
 * Turns a server position into a scene point by holding it within the current map and casting a
 * ray down for the height.
 */
#include "client/world/map/vector_converter.h"

#include "client/world/map/map_manager.h"
#include "engine/physics/colliders.h"

namespace vesk {
namespace {

constexpr float kRayHeight = 100;

/// Within the limit, and within [0, side] where the map has a side that is a positive number.
float Tame(float coordinate, float side = NAN) {
    constexpr float kLimit = VectorConverter::kLimit;
    // Replaced first, because std::clamp would let a NaN through.
    if (std::isnan(coordinate)) coordinate = 0;
    // A NaN side fails the comparison too, so without a map the range is -100000 to 100000.
    if (!(side > 0 && side < kLimit)) return std::clamp(coordinate, side > 0 ? 0 : -kLimit, kLimit);
    return std::clamp(coordinate, 0.0f, side);
}

}  // namespace

Vec3 VectorConverter::VectorToVector2(Vector position) {
    const MetaRow<MapObject> map = MapManager::Meta();
    const float x = Tame(position.X, map ? map->Size.X : NAN), z = Tame(position.Y, map ? map->Size.Y : NAN);
    const Ray down{{x, kRayHeight, z}, {0, -1, 0}};
    // The ray starts at height 100 and is 100 long, so ground below 0 is not found.
    const std::vector<RayHit> hits = Physics::RaycastAll(down, kRayHeight, Layers::Mask(Layers::kGround));
    return hits.empty() ? Vec3(x, Tame(position.Z), z) : hits.front().point;
}

std::string Describe(Vec3 position) {
    return Format("({0:0.0}, {1:0.0}, {2:0.0})", position.x, position.y, position.z);
}

}  // namespace vesk
