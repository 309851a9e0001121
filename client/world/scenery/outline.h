#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace vesk::scenery {

/// A closed shape on the ground, in map units.
class Outline {
public:
    static Outline Rectangle(Vec2 corner, Vec2 opposite);
    /// A smooth loop through three or more points.
    static Outline Loop(const std::vector<Vec2>& through);
    /// A strip along a smooth line through two or more points, with round ends.
    static Outline Ribbon(const std::vector<Vec2>& through, float width);

    /// Anticlockwise.
    const std::vector<Vec2>& Points() const { return points_; }
    Vec2 Low() const { return low_; }
    Vec2 High() const { return high_; }
    bool Contains(Vec2 point) const;
    /// Moved outwards by `distance`, give or take `roughness`.
    Outline Grown(float distance, float roughness = 0) const;

private:
    explicit Outline(std::vector<Vec2> points);

    std::vector<Vec2> points_;
    Vec2 low_, high_;
};

/// From 0 up to 1, and always the same for one place and salt: a map looks alike to all who see it.
float Chance(Vec2 place, int salt);

/// Points strewn evenly over a shape, about `spacing` apart.
std::vector<Vec2> Scatter(const Outline& outline, float spacing, int salt);

}  // namespace vesk::scenery
