#pragma once

#include <span>

#include "shared/meta/rows/world.h"

namespace vesk {

/// A box of map positions, bounds included.
struct MapBox {
    Vector Min, Max;

    /// Throws std::invalid_argument if there are none.
    static MapBox CreateFromPoints(std::span<const Vector> points);

    Vector Size() const { return Max - Min; }
    bool IsValid() const { return Max.X >= Min.X && Max.Y >= Min.Y && Max.Z >= Min.Z; }
    bool Contains(Vector point) const { return Contains2d(point) && point.Z >= Min.Z && point.Z <= Max.Z; }
    bool Contains2d(Vector point) const;
    /// Not valid if they don't meet.
    MapBox IntersectWith(const MapBox& other) const;
    MapBox UnionWith(const MapBox& other) const;
    std::string ToString() const;
};

/// One square of a map.
struct MapRegion {
    MetaRow<MapObject> MapMeta;
    /// From 1, in the reading order of a picture of the map.
    int16_t Index = 0;
    int32_t X = 0, Y = 0;

    std::string ToString() const;
};

/// A map as a grid of regions. What is left over at its far edges belongs to none.
class GameMap {
public:
    static constexpr Vector TileDimensions{5.12f, 5.12f, 0};

    explicit GameMap(MetaRow<MapObject> meta);

    const MetaRow<MapObject> Meta;
    const std::string Name;
    const uint8_t MapTypeId;
    const MapBox Area;
    const int32_t TileX, TileY;

    /// By their index.
    const std::vector<MapRegion>& Regions() const { return regions_; }
    /// Those that the box touches, column by column from the south.
    std::vector<MapRegion> GetRegions(const MapBox& area) const;

private:
    std::vector<MapRegion> regions_;
};

}  // namespace vesk
