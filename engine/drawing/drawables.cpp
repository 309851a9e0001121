#include "engine/drawing/drawables.h"

namespace vesk {
namespace {

/// A figure turns round only once it faces this far to the other side, so that it doesn't flicker on its way north.
constexpr float kTurningPoint = 0.12f;

std::vector<const Drawable*> enabled_drawables;
uint64_t next_serial = 0;

}  // namespace

Drawable::Drawable(int order) : Order(order), serial_(next_serial++) {}

std::span<const Drawable* const> Drawable::Enabled() {
    return enabled_drawables;
}

void Drawable::OnEnabled() {
    slot_ = enabled_drawables.size();
    enabled_drawables.push_back(this);
}

void Drawable::OnDisabled() {
    const Drawable* last = enabled_drawables.back();
    last->slot_ = slot_;
    enabled_drawables[slot_] = last;
    enabled_drawables.pop_back();
}

bool Puppet::FacesLeft(Vec3 right) const {
    const float side = glm::dot(Object().Rotation() * Vec3(0, 0, 1), right);
    if (std::abs(side) > kTurningPoint) faces_left_ = side < 0;
    return faces_left_;
}

}  // namespace vesk
