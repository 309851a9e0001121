/*
 * Turns the scene's obstacles and passages into a grid of open and closed cells, and finds ways
 * across it. Scan comes first: it marks the cells and numbers each connected stretch of open
 * ground as an area. A path query then brings both ends onto open ground of one area, searches
 * from cell to cell, and keeps just the corners where a straight line would be blocked. Deflect
 * uses the same line test without a search. Searches share one table of visits, in which a running
 * number tells them apart.
 */
#include "engine/paths/path_grid.h"

#include <limits>
#include <numbers>
#include <queue>

#include "engine/physics/colliders.h"

namespace vesk {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
/// Keeps a point at the edge of its cell from rounding into the next.
constexpr float kInset = 0.01f;
constexpr float kDiagonal = std::numbers::sqrt2_v<float>;
/// Leans the search towards its goal, which spares it most of the open ground for ways a little longer at worst.
constexpr float kGreed = 1.2f;
constexpr std::array<glm::ivec2, 8> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

Static<PathGrid> active;

Vec2 CenterOf(glm::ivec2 cell) {
    return (Vec2(cell) + 0.5f) * PathGrid::kCellSize;
}

/// What is not a number becomes 0.
Vec2 Within(Vec2 point, Vec2 limit) {
    return {point.x > 0 ? std::min(point.x, limit.x) : 0, point.y > 0 ? std::min(point.y, limit.y) : 0};
}

// The length, in cells, of the shortest way on open ground. For cells 5 and 2 apart that is 5 +
// 0.414 × 2 = 5.83: two diagonal steps and three straight ones.
float StepsBetween(glm::ivec2 a, glm::ivec2 b) {
    const Vec2 apart = glm::abs(a - b);
    return std::max(apart.x, apart.y) + (kDiagonal - 1) * std::min(apart.x, apart.y);
}

}  // namespace

PathGrid& PathGrid::Active() {
    return active;
}

void PathGrid::Scan(Vec2 size) {
    // Turning the size into whole cells drops the remainder: a side of 10.3 gives 20 cells.
    cells_ = Within(size, Vec2(kLongestSide)) / kCellSize;
    areas_.assign(static_cast<size_t>(cells_.x * cells_.y), kClosed);
    visits_.assign(areas_.size(), {});
    if (areas_.empty()) return;

    const std::vector<bool> obstructed = FindObstructed();
    // The outermost cells are left out and so stay closed. Neighbours of an open cell therefore
    // always exist, and neither the flood fill nor the search checks for the grid's edge.
    for (int y = 1; y < cells_.y - 1; ++y) {
        for (int x = 1; x < cells_.x - 1; ++x) {
            const int32_t index = IndexOf({x, y});
            bool open = true;
            for (const int32_t row : {index - cells_.x, index, index + cells_.x})
                open = open && !obstructed[row - 1] && !obstructed[row] && !obstructed[row + 1];
            if (open) areas_[index] = kAnyArea;
        }
    }
    NumberAreas();
}

bool PathGrid::IsWalkable(Vec2 point) const {
    return AreaOf(CellAt(point)) != kClosed;
}

std::vector<Vec2> PathGrid::FindPath(Vec2 start, Vec2 goal) const {
    const auto ends = EndsOf(start, goal);
    if (!ends) return {goal};
    auto [from, to] = *ends;

    std::vector<Vec2> corners;
    // A start on closed ground has to step out first, so the place where it enters the open
    // becomes a corner.
    if (from != start) corners.push_back(from);
    if (!IsClear(from, to)) {
        std::vector<Vec2> way = Search(CellAt(from), CellAt(to));
        way.push_back(to);
        // Looks from the last corner along the cells for as long as the line is clear. If way[4]
        // can still be seen and way[5] can't, way[4] becomes a corner and the looking goes on from
        // there.
        for (size_t i = 1; i < way.size(); ++i) {
            if (!IsClear(from, way[i])) corners.push_back(from = way[i - 1]);
        }
    }
    corners.push_back(to);
    return corners;
}

std::vector<Vec2> PathGrid::FindCells(Vec2 start, Vec2 goal) const {
    const auto ends = EndsOf(start, goal);
    return ends ? Search(CellAt(ends->first), CellAt(ends->second)) : std::vector<Vec2>();
}

Vec2 PathGrid::Deflect(Vec2 from, Vec2 step) const {
    constexpr float kLookAhead = 3 * kCellSize;
    constexpr int kTurn = 10, kSharpestTurn = 80;
    if (step == Vec2(0) || !IsWalkable(from)) return step;
    const auto is_clear = [&](Vec2 way) { return IsClear(from, from + glm::normalize(way) * kLookAhead); };
    if (is_clear(step)) return step;
    // Tries 10, 20 and so on up to 80 degrees to both sides, and the first angle with just one
    // clear side wins. The turn keeps the step's length. If both sides clear at the same angle,
    // the step is returned unturned.
    for (int degrees = kTurn; degrees <= kSharpestTurn; degrees += kTurn) {
        const float angle = glm::radians(static_cast<float>(degrees));
        const Vec2 ahead = step * std::cos(angle), aside = Vec2(-step.y, step.x) * std::sin(angle);
        const bool left = is_clear(ahead + aside), right = is_clear(ahead - aside);
        if (left && right) break;
        if (left || right) return left ? ahead + aside : ahead - aside;
    }
    return step;
}

PathGrid::Cell PathGrid::CellAt(Vec2 point) const {
    // A point on the far edge would fall one cell outside: 10 / 0.5 is 20 where the last cell is
    // 19, hence the limit. Without cells the result is -1, which AreaOf takes for closed.
    return glm::min(Cell(Within(point, Size()) / kCellSize), cells_ - 1);
}

PathGrid::Area PathGrid::AreaOf(Cell cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < cells_.x && cell.y < cells_.y ? areas_[IndexOf(cell)] : kClosed;
}

std::vector<bool> PathGrid::FindObstructed() const {
    std::vector<bool> obstructed(areas_.size());
    // Passages must come second, since they overwrite what the obstacles have marked. A cell
    // counts as covered when its centre is.
    for (const ColliderRole role : {ColliderRole::Obstacle, ColliderRole::Passage}) {
        for (const Collider* collider : Physics::WithRole(role)) {
            const Bounds bounds = collider->WorldBounds();
            const Cell low = CellAt({bounds.min.x, bounds.min.z}), high = CellAt({bounds.max.x, bounds.max.z});
            for (int y = low.y; y <= high.y; ++y) {
                for (int x = low.x; x <= high.x; ++x) {
                    if (collider->Covers(CenterOf({x, y})))
                        obstructed[IndexOf({x, y})] = role == ColliderRole::Obstacle;
                }
            }
        }
    }
    return obstructed;
}

// Floods each stretch of open cells with the next number, from 1 up. Sideways neighbours are
// enough, because the search takes a diagonal step only where both cells beside it are open. A
// cell is numbered as it is put in the list, so it never waits twice.
void PathGrid::NumberAreas() {
    Area area = kClosed;
    std::vector<int32_t> waiting;
    for (int32_t seed = 0; seed < std::ssize(areas_); ++seed) {
        if (areas_[seed] != kAnyArea) continue;
        areas_[seed] = ++area;
        for (waiting = {seed}; !waiting.empty();) {
            const int32_t index = waiting.back();
            waiting.pop_back();
            for (const int32_t next : {index - 1, index + 1, index - cells_.x, index + cells_.x}) {
                if (areas_[next] != kAnyArea) continue;  // the closed edge keeps these in range
                areas_[next] = area;
                waiting.push_back(next);
            }
        }
    }
}

// The answer lies on the border of the open ground and not at a cell's centre, so whoever pushes against a wall slides
// along it smoothly.
std::optional<Vec2> PathGrid::NearestIn(Area area, Vec2 point) const {
    const auto fits = [&](Cell cell) { return area == kAnyArea ? AreaOf(cell) != kClosed : AreaOf(cell) == area; };
    point = Within(point, Size());
    const Cell middle = CellAt(point);
    if (fits(middle)) return point;

    // For the cell from 0.5 to 1.0 this allows 0.51 to 0.99. At 1.0 itself CellAt would already
    // answer with the next cell, which may be closed.
    constexpr float kReach = kCellSize / 2 - kInset;
    std::optional<Vec2> nearest;
    float least = kInfinity;
    // No cell of a ring is nearer than (ring - 1) cells, so the search ends once that exceeds what
    // was found. With a distance of 0.6, ring 2 (0.5 at least) is still searched and ring 3 (1.0)
    // is not.
    for (int ring = 1; ring < std::max(cells_.x, cells_.y) && static_cast<float>(ring - 1) * kCellSize < least;
         ++ring) {
        for (int along = -ring; along < ring; ++along) {
            // Each of the four sides begins at one corner and stops short of the next, so no cell
            // of the ring is visited twice.
            for (const Cell offset : {Cell(along, -ring), Cell(ring, along), Cell(-along, ring), Cell(-ring, -along)}) {
                if (!fits(middle + offset)) continue;
                const Vec2 center = CenterOf(middle + offset);
                const Vec2 candidate = glm::clamp(point, center - kReach, center + kReach);
                if (const float distance = glm::distance(point, candidate); distance < least) {
                    least = distance;
                    nearest = candidate;
                }
            }
        }
    }
    return nearest;
}

std::optional<std::pair<Vec2, Vec2>> PathGrid::EndsOf(Vec2 start, Vec2 goal) const {
    const std::optional<Vec2> from = NearestIn(kAnyArea, start);
    if (!from) return std::nullopt;
    // The goal is sought only in the area where the way starts, which is what Search relies on.
    return std::pair(*from, NearestIn(AreaOf(CellAt(*from)), goal).value_or(*from));
}

// Walks through every cell that the line crosses.
bool PathGrid::IsClear(Vec2 from, Vec2 to) const {
    Cell cell = CellAt(from);
    const Cell last = CellAt(to);
    const Cell step = glm::sign(last - cell);
    Vec2 next_border(kInfinity), between_borders(0);
    // Borders are measured as shares of the line. From x = 0.6 to 1.6 the first border, at 1.0,
    // lies at 0.4 and the next one 0.5 further. An axis that stays in its cell keeps infinity.
    for (int axis = 0; axis < 2; ++axis) {
        if (step[axis] == 0) continue;
        const float border = static_cast<float>(cell[axis] + (step[axis] > 0)) * kCellSize;
        next_border[axis] = (border - from[axis]) / (to[axis] - from[axis]);
        between_borders[axis] = kCellSize / std::abs(to[axis] - from[axis]);
    }
    while (cell != last) {
        // An axis that has reached its last cell is not moved again, so rounding can't carry the
        // walk past the end.
        const int axis = cell.y == last.y || (cell.x != last.x && next_border.x < next_border.y) ? 0 : 1;
        cell[axis] += step[axis];
        next_border[axis] += between_borders[axis];
        // The first cell is never tested; callers start from open ground.
        if (areas_[IndexOf(cell)] == kClosed) return false;
    }
    return true;
}

// A*, between two cells of one area.
std::vector<Vec2> PathGrid::Search(Cell from, Cell to) const {
    constexpr float kSettled = -1;
    const auto cell_of = [this](int32_t index) { return Cell(index % cells_.x, index / cells_.x); };
    const int32_t first = IndexOf(from), last = IndexOf(to);

    using Candidate = std::pair<float, int32_t>;
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> frontier;
    // Entries with an older number count as unvisited, which saves clearing the table for every
    // search.
    visits_[first] = {++searches_, 0, first};
    for (frontier.emplace(0, first); frontier.top().second != last;) {
        const int32_t index = frontier.top().second;
        frontier.pop();
        const float cost = std::exchange(visits_[index].cost, kSettled);
        // A cell is queued again whenever a cheaper way to it turns up. The first one taken
        // settles it, and the later ones are dropped here. As -1 is below any cost, a settled cell
        // is not reopened either.
        if (cost == kSettled) continue;

        const Cell cell = cell_of(index);
        for (const Cell step : kSteps) {
            const int32_t next = IndexOf(cell + step);
            // The two cells beside a diagonal step. For a straight step they are the cell itself
            // and the next one, so the same test serves both.
            const bool cuts_corner = areas_[index + step.x] == kClosed || areas_[next - step.x] == kClosed;
            if (areas_[next] == kClosed || cuts_corner) continue;
            const float next_cost = cost + (step.x != 0 && step.y != 0 ? kDiagonal : 1);
            if (visits_[next].search == searches_ && visits_[next].cost <= next_cost) continue;
            visits_[next] = {searches_, next_cost, index};
            frontier.emplace(next_cost + kGreed * StepsBetween(cell + step, to), next);
        }
    }

    std::vector<Vec2> way{CenterOf(to)};
    // Follows the links back from the goal, so the centres come out in reverse. If both ends share
    // a cell, its centre is the whole way.
    for (int32_t index = last; index != first;) way.push_back(CenterOf(cell_of(index = visits_[index].previous)));
    std::ranges::reverse(way);
    return way;
}

}  // namespace vesk
