// Unreached: no scene of the game holds the older shapes of a polygon. They stay unused, beside the live code, and are
// no pattern for new code (docs/architecture.md).
#pragma once

#include "engine/drawing/drawables.h"
#include "engine/physics/colliders.h"

namespace vesk {

/// Index triples over the corners of a simple polygon, which may go round either way.
std::vector<int32_t> Triangulate(std::span<const Vec2> points);

struct MeshFilter final : Component {
    std::vector<Vec3> Vertices;
    std::vector<Vec2> Uv;
    std::vector<int32_t> Triangles;
};

/// Draws a flat shape on the ground while it is enabled. A point's x and y are the scene's x and z.
class ShapeRenderer : public Component {
public:
    Color Tint;

protected:
    /// `svg` holds the elements, in white and in the coordinates of `points`.
    void Draw(std::span<const Vec3> points, const std::string& svg);

private:
    void OnEnabled() override { Switch(true); }
    void OnDisabled() override { Switch(false); }
    void Switch(bool on);

    Handle<Sprite> sprite_;
};

struct MeshRenderer final : ShapeRenderer {
    void Show(const MeshFilter& mesh);
};

class LineRenderer final : public ShapeRenderer {
public:
    const std::vector<Vec3>& Positions() const { return positions_; }
    void SetPositions(std::vector<Vec3> positions);

private:
    std::vector<Vec3> positions_;
};

/// Makes the polygon collider beside it visible, as a filled shape and an outline.
class MeshFromPolygonCollider2D final : public Component {
public:
    enum class Interior { None, Filled };
    enum class Outline { None, Open, Closed };

    Interior interior = Interior::Filled;
    Outline outline = Outline::Closed;
    bool isWorldSpaceUV = false;
    // Those that are not set are looked for on its own object.
    Handle<PolygonCollider2D> polygonCollider2D;
    Handle<MeshFilter> meshFilter;
    Handle<MeshRenderer> meshRenderer;
    Handle<LineRenderer> lineRenderer;

    /// Builds both afresh.
    void Init();

private:
    void OnFirstActivated() override { Init(); }
    void BuildInterior(const std::vector<Vec2>& points);
    void BuildOutline(const std::vector<Vec2>& points);
    void ReportMissing(const char* part) const;
};

}  // namespace vesk
