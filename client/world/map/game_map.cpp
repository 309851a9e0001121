/*
 * Cuts a map into square tiles of 5.12 units and finds the tiles that a box touches. The
 * constructor lays the regions out in one fixed order, and GetRegions computes places in that list
 * from the same order, so the two must change together.
 */
#include "client/world/map/game_map.h"

#include "foundation/log/log.h"
#include "foundation/text/parse.h"

namespace vesk {
namespace {

constexpr float kTile = GameMap::TileDimensions.X;
/// Every region of a map this many across still has an index.
constexpr int32_t kMostTiles = 181;

/// Counted in hundredths, so that 51.2 makes ten tiles and not nine.
int32_t TilesIn(float length) {
    constexpr float kHundredths = 100;
    // Only whole tiles count: a length of 12 gives 1200 / 512 = 2, and the last 1.76 units get no
    // region.
    return std::clamp(SaturateTo<int32_t>(length * kHundredths) / SaturateTo<int32_t>(kTile * kHundredths), 0,
                      kMostTiles);
}

/// The first tile that the stretch touches, and the one after the last.
std::pair<int32_t, int32_t> TilesTouched(float from, float to, int32_t count) {
    // With enough tiles, a stretch from 6 to 11 gives 1 and 3, which means tiles 1 and 2.
    return {std::max(SaturateTo<int32_t>(from / kTile), 0),
            std::min(SaturateTo<int32_t>(std::ceil(to / kTile)), count)};
}

}  // namespace

MapBox MapBox::CreateFromPoints(std::span<const Vector> points) {
    if (points.empty()) throw std::invalid_argument("points");
    // Starts from the first point, since an empty box at zero would pull the origin into the
    // result.
    MapBox box{points.front(), points.front()};
    for (const Vector point : points) box = box.UnionWith({point, point});
    return box;
}

bool MapBox::Contains2d(Vector point) const {
    return point.X >= Min.X && point.X <= Max.X && point.Y >= Min.Y && point.Y <= Max.Y;
}

MapBox MapBox::IntersectWith(const MapBox& other) const {
    return {Vector::Max(Min, other.Min), Vector::Min(Max, other.Max)};
}

MapBox MapBox::UnionWith(const MapBox& other) const {
    return {Vector::Min(Min, other.Min), Vector::Max(Max, other.Max)};
}

std::string MapBox::ToString() const {
    return Format("Components.Events.BoundingBox({0},{1},{2})({3},{4},{5})", Min.X, Min.Y, Min.Z, Max.X, Max.Y, Max.Z);
}

std::string MapRegion::ToString() const {
    return Format("Region({0},{1},{2})", X, Y, Index);
}

// Meta is declared first, so it is filled before the initialisers that read through it. The row
// must not be null.
GameMap::GameMap(MetaRow<MapObject> meta)
    : Meta(std::move(meta)),
      Name(Meta->Name),
      MapTypeId(Meta->Id),
      Area{Vector::Zero, Meta->Size},
      TileX(TilesIn(Meta->Size.X)),
      TileY(TilesIn(Meta->Size.Y)) {
    const Vector size = Area.Size();
    LogDebug("Area.Size.Y / (double)tileDimensions.Y = {0},{1},{2}", size.Y / double{kTile}, size.Y, kTile);
    LogDebug("create game map Size={0} TileX={1},TileY={2},Area.Size.X.={3},Area.Size.Y={4}", Meta->Size, TileX, TileY,
             size.X, size.Y);
    for (int32_t y = TileY - 1; y >= 0; --y) {
        // The index is an int16_t: 181 by 181 tiles make 32761, which still fits, while 182 by 182
        // would not.
        for (int32_t x = 0; x < TileX; ++x) regions_.push_back({Meta, static_cast<int16_t>(regions_.size() + 1), x, y});
    }
}

std::vector<MapRegion> GameMap::GetRegions(const MapBox& area) const {
    // If the box misses the map in X or Y, the end is not past the start on that axis, and the
    // list stays empty.
    const MapBox inside = Area.IntersectWith(area);
    const auto [first_x, end_x] = TilesTouched(inside.Min.X, inside.Max.X, TileX);
    const auto [first_y, end_y] = TilesTouched(inside.Min.Y, inside.Max.Y, TileY);
    std::vector<MapRegion> touched;
    for (int32_t x = first_x; x < end_x; ++x) {
        // The rows were stored from the highest y down. With 3 columns and 2 rows, x 1 and y 0 lie
        // at (2 - 1 - 0) * 3 + 1 = 4, the region with Index 5.
        for (int32_t y = first_y; y < end_y; ++y) touched.push_back(regions_[(TileY - 1 - y) * TileX + x]);
    }
    return touched;
}

}  // namespace vesk
