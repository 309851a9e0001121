#include "client/world/map/vector_converter.h"

#include "engine/physics/colliders.h"

namespace vesk {
namespace {

constexpr float kRayHeight = 100;

float Tame(float coordinate) {
    return std::isnan(coordinate) ? 0 : std::clamp(coordinate, -VectorConverter::kLimit, VectorConverter::kLimit);
}

}  // namespace

Vec3 VectorConverter::VectorToVector2(Vector position) {
    const float x = Tame(position.X), z = Tame(position.Y);
    const Ray down{{x, kRayHeight, z}, {0, -1, 0}};
    const std::vector<RayHit> hits = Physics::RaycastAll(down, kRayHeight, Layers::Mask(Layers::kGround));
    return hits.empty() ? Vec3(x, Tame(position.Z), z) : hits.front().point;
}

std::string Describe(Vec3 position) {
    return Format("({0:0.0}, {1:0.0}, {2:0.0})", position.x, position.y, position.z);
}

}  // namespace vesk
