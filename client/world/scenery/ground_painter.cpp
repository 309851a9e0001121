/*
 * Turns a map plan's regions into one SVG text. PaintGround splits the regions into runs of one
 * surface and hands each run to a GroundPainter, which goes through the surface's coats in order.
 * The painting methods gather path data in wet_, keyed by layer, patch and colour, and Dry writes
 * it to body_ after each coat, so later coats and later runs lie on top. Places are in map units
 * with y northwards until ToPicture turns them into picture coordinates.
 */
#include "client/world/scenery/ground_painter.h"

#include <span>

#include <fmt/format.h>

#include "engine/drawing/camera.h"

namespace vesk::scenery {
namespace {

/// Small shapes share a path with their neighbours in a square of this side, which a tile elsewhere skips as one.
constexpr float kPatchSide = 13;
// Taken off each side of a slab, so two neighbours lie 0.18 apart.
constexpr float kJoint = 0.09f;
constexpr int kBlotchCorners = 7;

class GroundPainter {
public:
    explicit GroundPainter(Vec2 size) : size_(size) {}

    /// Coat by coat over all the regions, so that those which meet run into each other.
    void Paint(std::span<const Region> regions) {
        // The first region's surface speaks for all, so the span must not be empty and must hold
        // one surface only.
        for (const Coat& coat : regions.front().surface->coats) {
            // Each coat rolls its own chances. Counting starts at 1 because salt_ and -salt_ serve
            // as two separate rolls, which 0 would make the same.
            ++salt_;
            std::vector<Outline> shapes;
            // All outlines are grown before the first is painted, as Fringe looks at the others
            // and tells its own shape by its address in this vector.
            for (const Region& region : regions) shapes.push_back(region.outline.Grown(coat.grow, coat.rough));
            for (const Outline& shape : shapes) {
                switch (coat.kind) {
                    case Coat::Kind::Fill:
                        Fill(coat, shape);
                        break;
                    case Coat::Kind::Blotches:
                        Blotch(coat, shape);
                        break;
                    case Coat::Kind::Slabs:
                        Pave(coat, shape);
                        break;
                    case Coat::Kind::Strew:
                        Strew(coat, shape);
                        break;
                    case Coat::Kind::Fringe:
                        Fringe(coat, shape, shapes);
                        break;
                }
            }
            Dry(coat);
        }
    }

    std::string Document() const {
        // The map's south-east corner is the picture's lower right one, so it gives the width and
        // height.
        const Vec2 corner = ToPicture({size_.x, 0});
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">{}</svg>)", corner.x,
                           corner.y, body_);
    }

private:
    /// The picture is foreshortened as the usual camera sees it, so marks keep the shape that they were drawn in.
    Vec2 ToPicture(Vec2 place) const {
        return Vec2(place.x, (size_.y - place.y) * std::sin(glm::radians(Camera::kStandardPitch))) *
               Camera::kStandardZoom;
    }

    // The path is left open: callers add Z for an area, or a stroke's relative data after a single
    // place. Pairs after the first count as lines in SVG. A positive drop moves the path south.
    std::string PathThrough(const std::vector<Vec2>& places, float drop) const {
        std::string path = "M";
        for (const Vec2 place : places) {
            const Vec2 at = ToPicture({place.x, place.y - drop});
            fmt::format_to(std::back_inserter(path), "{:.1f} {:.1f} ", at.x, at.y);
        }
        return path;
    }

    const std::string& ColourAt(const Coat& coat, Vec2 place) const {
        // Chance must stay below 1 to keep the index in range: with three colours, 0.7 gives 2.1
        // and so the last one.
        return coat.colours[static_cast<size_t>(Chance(place, salt_) * static_cast<float>(coat.colours.size()))];
    }

    void Add(Vec2 near, const std::string& colour, const std::string& path, int layer = 0) {
        // Rounds down below zero too: the place (14, -1) falls into patch (1, -1).
        const glm::ivec2 patch = glm::floor(near / kPatchSide);
        wet_[{layer, patch.x, patch.y, colour}] += path;
    }

    void Dry(const Coat& coat) {
        // Exchanging leaves wet_ empty for the next coat. The map sorts by layer first, so a
        // mark's second stroke lies over the first strokes of its neighbours as well. Shapes that
        // share a path do not darken each other where they overlap, even with an opacity below 1.
        for (const auto& [key, path] : std::exchange(wet_, {})) {
            fmt::format_to(std::back_inserter(body_),
                           R"(<path fill="{}" fill-opacity="{}" fill-rule="nonzero" d="{}"/>)",
                           std::get<std::string>(key), coat.opacity, path);
        }
    }

    void Fill(const Coat& coat, const Outline& shape) {
        Add(shape.Low(), coat.colours.front(), PathThrough(shape.Points(), coat.drop) + "Z");
    }

    void Blotch(const Coat& coat, const Outline& shape) {
        for (const Vec2 middle : Scatter(shape, coat.spacing, salt_)) {
            // A quarter to a half of the size, times a reach of 0.6 to 1.2 below: with a width of
            // 4, a corner lies 0.6 to 2.4 from the middle along that axis.
            const Vec2 radius = coat.size * (0.25f + 0.25f * Chance(middle, -salt_));
            std::vector<Vec2> corners;
            for (int i = 0; i < kBlotchCorners; ++i) {
                const float angle = glm::radians(360.0f * static_cast<float>(i) / kBlotchCorners);
                // Coat 1 uses the salts 7 to 13 for its corners and coat 2 uses 14 to 20, so coats
                // do not repeat each other's blotches.
                const float reach = 0.6f + 0.6f * Chance(middle, salt_ * kBlotchCorners + i);
                corners.push_back(middle + Vec2(std::cos(angle), std::sin(angle)) * radius * reach);
            }
            // A blotch with even one corner outside is dropped whole, not cut.
            if (std::ranges::all_of(corners, [&](Vec2 corner) { return shape.Contains(corner); }))
                Add(middle, ColourAt(coat, middle), PathThrough(Outline::Loop(corners).Points(), 0) + "Z");
        }
    }

    /// In courses that run across the whole map, cut to the box about the shape.
    void Pave(const Coat& coat, const Outline& shape) {
        // The last column is included because odd courses are shifted half a slab to the left and
        // would otherwise fall short on the right.
        const glm::ivec2 first = glm::floor(shape.Low() / coat.size), last = glm::ceil(shape.High() / coat.size);
        for (int row = first.y; row <= last.y; ++row) {
            for (int column = first.x; column <= last.x; ++column) {
                // Comparing with 0 also catches negative odd rows, whose remainder is -1.
                const Vec2 corner = Vec2(column - (row % 2 != 0 ? 0.5f : 0), row) * coat.size;
                const Vec2 low = glm::max(corner + kJoint, shape.Low());
                const Vec2 high = glm::min(corner + coat.size - kJoint, shape.High());
                // A slab is kept or dropped whole by the middle of what the box leaves of it.
                if (low.x >= high.x || low.y >= high.y || !shape.Contains((low + high) / 2.0f)) continue;
                // The uncut corner picks the colour, so a slab shared by two regions looks the
                // same in both.
                Add(corner, ColourAt(coat, corner),
                    PathThrough({low, {high.x, low.y}, high, {low.x, high.y}}, 0) + "Z");
            }
        }
    }

    void Mark(const Coat& coat, Vec2 place) {
        const std::string start = PathThrough({place}, coat.drop);
        for (int layer = 0; const Stroke& stroke : coat.mark)
            Add(place, stroke.colour.empty() ? ColourAt(coat, place) : stroke.colour, start + stroke.path, layer++);
    }

    void Strew(const Coat& coat, const Outline& shape) {
        for (const Vec2 place : Scatter(shape, coat.spacing, salt_)) Mark(coat, place);
    }

    /// Along the edge, but not where it runs through one of the other shapes.
    void Fringe(const Coat& coat, const Outline& shape, const std::vector<Outline>& all) {
        // Carried over from edge to edge: if the next mark is due at 6.2 on an edge 5 long, it
        // comes 1.2 into the following edge. Starting from the last point takes in the closing
        // edge.
        float to_next = 0;
        for (Vec2 from = shape.Points().back(); const Vec2 to : shape.Points()) {
            const float length = glm::distance(from, to);
            while (to_next < length) {
                const Vec2 place = glm::mix(from, to, to_next / length);
                const auto covers = [&](const Outline& other) { return &other != &shape && other.Contains(place); };
                if (std::ranges::none_of(all, covers)) Mark(coat, place);
                // Steps of 0.3 to 1.7 times the spacing, which must be above zero or the loop
                // would not end.
                to_next += coat.spacing * (0.3f + 1.4f * Chance(place, -salt_));
            }
            to_next -= length;
            from = to;
        }
    }

    Vec2 size_;
    int salt_ = 0;
    /// The paths of the coat in hand, by layer, patch and colour.
    std::map<std::tuple<int, int, int, std::string>, std::string> wet_;
    std::string body_;
};

}  // namespace

// Only neighbours in the plan form a run: surfaces A A B A are painted as three, with the last A
// over B. A plan without regions gives an empty picture.
Art PaintGround(const MapPlan& plan) {
    GroundPainter painter(plan.size);
    for (auto first = plan.regions.begin(); first != plan.regions.end();) {
        const auto end =
            std::find_if(first, plan.regions.end(), [&](const Region& next) { return next.surface != first->surface; });
        painter.Paint({first, end});
        first = end;
    }
    return painter.Document();
}

}  // namespace vesk::scenery
