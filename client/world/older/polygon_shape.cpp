// Unreached: no scene of the game holds the older shapes of a polygon. They stay unused, beside the live code, and are
// no pattern for new code (docs/architecture.md).
#include "client/world/older/polygon_shape.h"

#include <numeric>

namespace vesk {
namespace {

constexpr float kLineWidth = 0.2f;

/// Twice the area of the triangle; positive if it goes round anticlockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

std::vector<Vec3> Lifted(const std::vector<Vec2>& points) {
    std::vector<Vec3> lifted;
    for (const Vec2 point : points) lifted.emplace_back(point, 0);
    return lifted;
}

template <class T>
void FindIfMissing(const SceneObject& object, Handle<T>& part) {
    if (!part) part = object.Get<T>();
}

}  // namespace

// Cuts off one corner after another whose triangle lies within the polygon.
std::vector<int32_t> Triangulate(std::span<const Vec2> points) {
    // The ring holds the indices of the corners not yet cut off. A square 0 1 2 3 gives triangle 0
    // 1 2 and loses corner 1, then the ring 0 2 3 gives the second triangle and the loop ends.
    // Fewer than three points give none.
    std::vector<int32_t> ring(points.size()), triangles;
    std::iota(ring.begin(), ring.end(), 0);
    float area = 0;
    // The fan from the first point sums to twice the signed area, so its sign tells which way the
    // corners go round, even if the polygon is concave.
    for (size_t i = 2; i < points.size(); ++i) area += Turn(points[0], points[i - 1], points[i]);
    // The test of a corner below takes an anticlockwise ring for granted.
    if (area < 0) std::ranges::reverse(ring);

    // Counts the corners turned down since the last cut. Once a whole round yields none, as with
    // points all on one line, the loop ends with the triangles found so far.
    for (size_t refused = 0; ring.size() >= 3 && refused < ring.size();) {
        const Vec2 a = points[ring[0]], b = points[ring[1]], c = points[ring[2]];
        const auto lies_within = [&](int32_t index) {
            const Vec2 point = points[index];
            return Turn(a, b, point) >= 0 && Turn(b, c, point) >= 0 && Turn(c, a, point) >= 0;
        };
        // A corner on a straight run turns by 0 and is refused. A point on the triangle's border
        // counts as within it.
        if (Turn(a, b, c) > 0 && std::none_of(ring.begin() + 3, ring.end(), lies_within)) {
            triangles.insert(triangles.end(), ring.begin(), ring.begin() + 3);
            // Only the tip goes, as its two neighbours still border the rest of the polygon.
            ring.erase(ring.begin() + 1);
            refused = 0;
        } else {
            std::ranges::rotate(ring, ring.begin() + 1);
            ++refused;
        }
    }
    return triangles;
}

void ShapeRenderer::Draw(std::span<const Vec3> points, const std::string& svg) {
    if (sprite_) sprite_->Destroy();
    if (points.empty()) return;
    Vec2 low = points.front(), high = low;
    for (const Vec2 point : points) {
        // The margin leaves room for the outline, whose stroke reaches 0.1 to either side of its
        // points.
        low = glm::min(low, point - kLineWidth);
        high = glm::max(high, point + kLineWidth);
    }
    const Vec2 size = high - low;
    // The group turns y upwards, so the box starts at -high.y: points from y 2 to 5 give low 1.8
    // and high 5.2, hence a box from -5.2 that is 3.4 tall.
    const Art picture = Format(R"svg(<svg viewBox="{0} {1} {2} {3}"><g transform="scale(1 -1)">{4}</g></svg>)svg",
                               low.x, -high.y, size.x, size.y, svg);
    // The points' own origin as a share of the picture: with low -1 and size 4 it lies a quarter
    // of the way along.
    sprite_ = Object().Add<Sprite>(picture, -low / size, DrawOrder::kGroundMark);
    sprite_->Size = size * Vec2(1, std::sin(glm::radians(Camera::kStandardPitch)));
    sprite_->Tint = Tint;
    // The renderer may have been switched off before this sprite existed, so the new one takes
    // over its state.
    Switch(IsEnabled());
}

void ShapeRenderer::Switch(bool on) {
    if (sprite_) sprite_->SetEnabled(on);
}

void MeshRenderer::Show(const MeshFilter& mesh) {
    std::string path;
    for (size_t i = 0; i < mesh.Triangles.size(); ++i) {
        const Vec3 corner = mesh.Vertices.at(mesh.Triangles[i]);
        // Every third index starts a new subpath, which the fill closes without a Z.
        path += Format("{0}{1} {2}", i % 3 == 0 ? "M" : "L", corner.x, corner.y);
    }
    Draw(mesh.Vertices, Format(R"(<path d="{0}" fill="white"/>)", path));
}

void LineRenderer::SetPositions(std::vector<Vec3> positions) {
    positions_ = std::move(positions);
    std::string points;
    for (const Vec3 point : positions_) points += Format("{0},{1} ", point.x, point.y);
    Draw(positions_,
         Format(R"(<polyline points="{0}" fill="none" stroke="white" stroke-width="{1}"/>)", points, kLineWidth));
}

void MeshFromPolygonCollider2D::Init() {
    FindIfMissing(Object(), polygonCollider2D);
    FindIfMissing(Object(), meshFilter);
    FindIfMissing(Object(), meshRenderer);
    FindIfMissing(Object(), lineRenderer);
    const std::vector<Vec2> points = polygonCollider2D ? polygonCollider2D->Points : std::vector<Vec2>();
    BuildInterior(points);
    BuildOutline(points);
}

void MeshFromPolygonCollider2D::BuildInterior(const std::vector<Vec2>& points) {
    const bool wanted = interior == Interior::Filled;
    if (!meshFilter || !meshRenderer) {
        if (wanted) ReportMissing(meshFilter ? "meshRenderer" : "meshFilter");
        return;
    }
    meshRenderer->SetEnabled(wanted);
    if (!wanted) return;

    meshFilter->Vertices = Lifted(points);
    meshFilter->Triangles = Triangulate(points);
    meshFilter->Uv = points;
    // Triangles prove that there is a collider to ask, since without one the points are empty.
    if (!isWorldSpaceUV && !meshFilter->Triangles.empty()) {
        const Bounds bounds = polygonCollider2D->WorldBounds();
        for (Vec2& uv : meshFilter->Uv) uv /= OnGround(bounds.max) - OnGround(bounds.min);
    }
    meshRenderer->Show(*meshFilter);
}

void MeshFromPolygonCollider2D::BuildOutline(const std::vector<Vec2>& points) {
    const bool wanted = outline != Outline::None;
    if (!lineRenderer) {
        if (wanted) ReportMissing("lineRenderer");
        return;
    }
    lineRenderer->SetEnabled(wanted);
    // The closing step below copies the first point, so there must be one.
    if (!wanted || points.empty()) return;

    std::vector<Vec3> line = Lifted(points);
    // A polyline does not close itself.
    if (outline == Outline::Closed) line.push_back(line.front());
    lineRenderer->SetPositions(std::move(line));
}

void MeshFromPolygonCollider2D::ReportMissing(const char* part) const {
    LogError("{0} (MeshFromPolygonCollider2D) has null {1}", Object().Name, part);
}

}  // namespace vesk
