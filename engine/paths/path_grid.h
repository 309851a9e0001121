#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"

namespace vesk {

/// Where figures can walk: square cells over the ground from the scene's origin. Its points are the scene's (x, z).
class PathGrid {
public:
    static constexpr float kCellSize = 0.5f;
    /// A longer side is cut short.
    static constexpr float kLongestSide = 512;

    /// The grid of the map on show. Until it is scanned, every way is straight.
    static PathGrid& Active();

    /// Closes the cells that the enabled obstacles cover and no passage does, and those beside them or the edge.
    void Scan(Vec2 size);

    Vec2 Size() const { return Vec2(cells_) * kCellSize; }
    bool IsWalkable(Vec2 point) const;

    /// The corners of a short way, without its start. If the goal can't be reached, it ends as near to it as it can.
    std::vector<Vec2> FindPath(Vec2 start, Vec2 goal) const;
    /// The centres of all the cells that such a way passes, before it is pulled straight.
    std::vector<Vec2> FindCells(Vec2 start, Vec2 goal) const;
    /// The step, turned aside as little as will keep it clear, so that one who is steered glides along a bank instead
    /// of catching on its cells. Head on, where neither side is better, it stays as it is.
    Vec2 Deflect(Vec2 from, Vec2 step) const;

private:
    using Cell = glm::ivec2;
    using Area = int32_t;
    static constexpr Area kClosed = 0;
    static constexpr Area kAnyArea = -1;

    struct Visit {
        uint32_t search = 0;
        float cost = 0;
        int32_t previous = 0;
    };

    Cell CellAt(Vec2 point) const;
    int32_t IndexOf(Cell cell) const { return cell.y * cells_.x + cell.x; }
    Area AreaOf(Cell cell) const;
    std::vector<bool> FindObstructed() const;
    void NumberAreas();
    std::optional<Vec2> NearestIn(Area area, Vec2 point) const;
    /// Where a way enters the open ground, and where it ends.
    std::optional<std::pair<Vec2, Vec2>> EndsOf(Vec2 start, Vec2 goal) const;
    bool IsClear(Vec2 from, Vec2 to) const;
    std::vector<Vec2> Search(Cell from, Cell to) const;

    Cell cells_{0};
    /// Cells of one area can be reached from each other, so no search ever fails.
    std::vector<Area> areas_;
    mutable std::vector<Visit> visits_;
    mutable uint32_t searches_ = 0;
};

}  // namespace vesk
