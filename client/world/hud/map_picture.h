#pragma once

#include "engine/core/geometry.h"
#include "shared/meta/rows/world.h"

// What every picture of a whole map has in common. Positions on a picture are from its centre, y up.

namespace vesk {

/// The largest size in whole units that has the map's shape and fits the room. Zero if either has no area.
Vec2 FitMapPicture(Vec2 map_size, Vec2 room);
Vec2 PlaceOnMapPicture(Vector point, Vec2 map_size, Vec2 picture_size);

/// In the order of their tables.
std::vector<MetaRow<NpcObject>> MarkedNpcsOf(const std::string& map_name);
std::vector<MetaRow<TeleporterObject>> ExitsOf(const std::string& map_name);

/// A map coordinate as it is read out: its whole part, modulo 256.
uint8_t ShownCoordinate(float coordinate);

}  // namespace vesk
