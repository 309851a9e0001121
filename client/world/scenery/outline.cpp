/*
 * Makes closed polygons from corners or smooth curves, tests and widens them, and strews points
 * over them. Every polygon passes through the constructor, which fixes the winding that Grown
 * needs to tell outwards from inwards, and the bounds that Contains and Scatter use. The
 * scattering draws on a hash of the position and keeps no state, so equal input gives equal
 * points.
 */
#include "client/world/scenery/outline.h"

#include <numbers>

namespace vesk::scenery {
namespace {

/// Between the points of a curve.
constexpr float kStep = 0.9f;
constexpr int kPointsToAnEnd = 8;

// For (0, 2) this is (1, 0). Two equal points have no direction and give zero instead of a
// division by zero.
Vec2 RightOf(Vec2 direction) {
    const float length = glm::length(direction);
    return length > 0 ? Vec2(direction.y, -direction.x) / length : Vec2(0);
}

/// A Catmull-Rom spline.
std::vector<Vec2> Curve(const std::vector<Vec2>& through, bool closed) {
    const int count = static_cast<int>(through.size());
    // A loop wraps round, while an open line repeats its end points as their own neighbours.
    const auto at = [&](int i) { return through[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<Vec2> curve;
    // An open line has one stretch fewer than points; a loop has one more, back to its start.
    for (int i = 0; i < count - !closed; ++i) {
        const Vec2 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        const Vec2 slope = c - a, bend = 2.0f * a - 5.0f * b + 4.0f * c - d, twist = 3.0f * (b - c) + d - a;
        // Points 2 apart get 3 steps, at 0, 1/3 and 2/3; the end is left to the next stretch.
        // Equal points get no steps, so `t` never divides by zero.
        const float steps = std::ceil(glm::distance(b, c) / kStep);
        for (float step = 0; step < steps; ++step) {
            const float t = step / steps;
            curve.push_back(b + (slope + (bend + twist * t) * t) * t / 2.0f);
        }
    }
    if (!closed) curve.push_back(through.back());
    return curve;
}

/// From -1 to 1, changing smoothly over a few units.
float Waver(Vec2 at) {
    return 0.6f * std::sin(0.55f * at.x + 2 * std::sin(0.37f * at.y)) + 0.4f * std::sin(1.3f * at.y + 1.7f * at.x);
}

}  // namespace

// `at` throws on an empty list. The bounds start from the first point, which relies on `points_`
// being declared before them.
Outline::Outline(std::vector<Vec2> points) : points_(std::move(points)), low_(points_.at(0)), high_(low_) {
    float area = 0;
    for (Vec2 last = points_.back(); const Vec2 point : points_) {
        low_ = glm::min(low_, point);
        high_ = glm::max(high_, point);
        area += last.x * point.y - point.x * last.y;
        last = point;
    }
    // The sum is twice the signed area and is negative for a clockwise polygon.
    if (area < 0) std::ranges::reverse(points_);
}

Outline Outline::Rectangle(Vec2 corner, Vec2 opposite) {
    return Outline({corner, {opposite.x, corner.y}, opposite, {corner.x, opposite.y}});
}

Outline Outline::Loop(const std::vector<Vec2>& through) {
    return Outline(Curve(through, true));
}

Outline Outline::Ribbon(const std::vector<Vec2>& through, float width) {
    std::vector<Vec2> line = Curve(through, false), points;
    // The first pass follows the right side and rounds the far end. Reversing the line makes the
    // second pass come back along the other side, so the two halves join into one polygon.
    for (int side = 0; side < 2; ++side) {
        Vec2 right(0);
        for (size_t i = 0; i < line.size(); ++i) {
            right = RightOf(line[std::min(i + 1, line.size() - 1)] - line[i > 0 ? i - 1 : 0]) * width / 2.0f;
            points.push_back(line[i] + right);
        }
        // Angles 0 and 180 degrees are left out, since the points there belong to the two sides.
        for (int i = 1; i < kPointsToAnEnd; ++i) {
            const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / kPointsToAnEnd;
            points.push_back(line.back() + right * std::cos(angle) + Vec2(-right.y, right.x) * std::sin(angle));
        }
        std::ranges::reverse(line);
    }
    return Outline(std::move(points));
}

bool Outline::Contains(Vec2 point) const {
    if (point.x < low_.x || point.x > high_.x || point.y < low_.y || point.y > high_.y) return false;
    bool inside = false;
    for (Vec2 a = points_.back(); const Vec2 b : points_) {
        // Counts the edges crossed on the way towards greater x; an odd count means inside.
        // Comparing both ends with `>` counts a shared corner once and skips level edges, so `b.y
        // - a.y` is never zero here.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
            inside = !inside;
        a = b;
    }
    return inside;
}

Outline Outline::Grown(float distance, float roughness) const {
    const size_t count = points_.size();
    std::vector<Vec2> grown;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 point = points_[i];
        // Both normals point outwards because the points run anticlockwise. On a straight stretch
        // they are equal and their sum is halved; at a square corner (1, 0) and (0, 1) give (1,
        // 1), which moves both sides by the full distance.
        const Vec2 before = RightOf(point - points_[(i + count - 1) % count]);
        const Vec2 after = RightOf(points_[(i + 1) % count] - point);
        // A square corner stays square, and a sharper one doesn't shoot off.
        const Vec2 outwards = (before + after) / std::max(1 + glm::dot(before, after), 1.0f);
        grown.push_back(point + outwards * (distance + roughness * Waver(point)));
    }
    return Outline(std::move(grown));
}

float Chance(Vec2 place, int salt) {
    uint32_t bits = static_cast<uint32_t>(salt);
    // Coordinates count in sixteenths, so 1.00 and 1.03 draw the same value. The closing zero adds
    // one more round of mixing after `y`.
    for (const float coordinate : {place.x, place.y, 0.0f}) {
        bits = (bits ^ static_cast<uint32_t>(std::lround(coordinate * 16))) * 0x9E3779B1u;
        bits ^= bits >> 15;
    }
    // The upper 24 bits fit a float exactly, so rounding can't bring the result up to 1.
    return static_cast<float>(bits >> 8) / (1 << 24);
}

std::vector<Vec2> Scatter(const Outline& outline, float spacing, int salt) {
    constexpr float kJitter = 0.8f;
    const glm::ivec2 first = glm::floor(outline.Low() / spacing), last = glm::ceil(outline.High() / spacing);
    std::vector<Vec2> points;
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            // Odd rows shift by half a cell to break up the columns. Testing against 0 also
            // catches negative odd rows, whose remainder is -1.
            const Vec2 cell(column - (row % 2 != 0 ? 0.5f : 0), row);
            // A point strays at most 0.4 of the spacing along each axis: with a spacing of 5,
            // neighbours in a row stay at least 1 apart. The inverted salt gives the second axis
            // its own draw.
            const Vec2 point = (cell + (Vec2(Chance(cell, salt), Chance(cell, ~salt)) - 0.5f) * kJitter) * spacing;
            if (outline.Contains(point)) points.push_back(point);
        }
    }
    return points;
}

}  // namespace vesk::scenery
