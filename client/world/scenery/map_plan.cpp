/*
 * Turns the text of a drawn map into regions and fixtures, one statement at a time. Order in the
 * text matters: later regions lie above earlier ones, and a grove keeps clear only of what the
 * lines before it have added. A bad statement throws from wherever it is found, and ReadStatements
 * puts the line number before the message.
 */
#include "client/world/scenery/map_plan.h"

#include "client/world/scenery/statement.h"
#include "foundation/text/format.h"

namespace vesk::scenery {
namespace {

/// The first surface reaches this far beyond the map, so that its marks run off the edge.
constexpr float kMargin = 8;
/// What a grove leaves free about roads, water and what stands already.
constexpr float kClearance = 2;
/// Two sizes and two facings vary a grove enough, and each costs a raster.
constexpr float kSmaller = 0.84f;

Fixture FixtureAt(Vec2 place, const Statement& line, const Legend& legend) {
    return {legend.PropNamed(line.Word(0)), place, line.Number("scale", 1), line.Has("mirrored"), line.Text};
}

// Rounds to whole gaps so that both ends get a prop: 10 units with `every=3` make 3 gaps, so 4
// props stand 3.33 apart. At least one gap is kept, or `gap / gaps` would divide by zero.
void AddRow(MapPlan& plan, const Statement& line, const Legend& legend) {
    const Vec2 from = line.Points(2)[0], to = line.Points(2)[1];
    const float gaps = std::max(std::round(glm::distance(from, to) / line.Length("every")), 1.0f);
    for (float gap = 0; gap <= gaps; ++gap)
        plan.fixtures.push_back(FixtureAt(glm::mix(from, to, gap / gaps), line, legend));
}

bool HasRoom(const MapPlan& plan, Vec2 place) {
    // A bare surface refuses a place if any of four points, `kClearance` away along the axes,
    // falls inside it.
    const auto is_under = [&](const Region& region) {
        return region.surface->bare &&
               std::ranges::any_of(std::array<Vec2, 4>{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}},
                                   [&](Vec2 side) { return region.outline.Contains(place + side * kClearance); });
    };
    // A prop's box is centred on its place in x but rises from it in y, hence the shift by
    // `half.y`. With blocks of 4 by 2, a place 3 to the side is 1 from the box and so too near.
    const auto is_near = [&](const Fixture& other) {
        const Vec2 half = other.prop->blocks * other.scale / 2.0f;
        const Vec2 gap = glm::abs(place - other.place - Vec2(0, half.y)) - half;
        return std::max(gap.x, gap.y) < kClearance;
    };
    return std::ranges::none_of(plan.regions, is_under) && std::ranges::none_of(plan.fixtures, is_near);
}

// The width is looked at first, because two points with a width are a strip and not the corners of
// a rectangle.
Outline ShapeOf(const Statement& line) {
    if (line.Has("width")) return Outline::Ribbon(line.Points(2), line.Length("width"));
    const std::vector<Vec2>& points = line.Points(2);
    return points.size() == 2 ? Outline::Rectangle(points[0], points[1]) : Outline::Loop(points);
}

void AddGrove(MapPlan& plan, const Statement& line, const Legend& legend) {
    enum Salt { kPlace, kKind, kSize, kFacing };
    for (const Vec2 place : Scatter(ShapeOf(line), line.Length("every"), kPlace)) {
        // `Chance` stays below 1, so the index stays within the words: 0.7 of 3 words gives 2.
        // With no words at all, `Word(0)` throws.
        const auto kind = static_cast<size_t>(Chance(place, kKind) * static_cast<float>(line.Words.size()));
        const Fixture tree{legend.PropNamed(line.Word(kind)), place, Chance(place, kSize) < 0.5f ? kSmaller : 1,
                           Chance(place, kFacing) < 0.5f};
        // Each tree joins the plan at once, so the grove's later trees keep clear of it too.
        if (HasRoom(plan, place)) plan.fixtures.push_back(tree);
    }
}

}  // namespace

MapPlan::MapPlan(std::string_view text, const Legend& legend) {
    ReadStatements(text, [&](const Statement& line) {
        if (line.Verb == "map") {
            name = line.Word(0);
            size = {line.Length("width"), line.Length("depth")};
            regions.push_back({legend.SurfaceNamed(line.Word(1)), Outline::Rectangle(Vec2(-kMargin), size + kMargin)});
        } else if (line.Verb == "lay") {
            regions.push_back({legend.SurfaceNamed(line.Word(0)), ShapeOf(line)});
        } else if (line.Verb == "put") {
            for (const Vec2 place : line.Points(1)) fixtures.push_back(FixtureAt(place, line, legend));
        } else if (line.Verb == "row") {
            AddRow(*this, line, legend);
        } else if (line.Verb == "grove") {
            AddGrove(*this, line, legend);
        } else {
            throw std::runtime_error(Format("unknown verb {0}", line.Verb));
        }
    });
    if (name.empty()) throw std::runtime_error("no line names the map");
}

}  // namespace vesk::scenery
