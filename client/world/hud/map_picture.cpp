/*
 * Does the arithmetic shared by pictures of a whole map, fitting the picture into its room and
 * turning map points into places on it, and looks up the NPCs and exits to mark there.
 */
#include "client/world/hud/map_picture.h"

#include "foundation/text/parse.h"

namespace vesk {
namespace {

// False for NaN too, since comparisons with it fail. The callers rely on this before they divide.
bool HasArea(Vec2 size) {
    return size.x > 0 && size.y > 0 && std::isfinite(size.x * size.y);
}

}  // namespace

Vec2 FitMapPicture(Vec2 map_size, Vec2 room) {
    if (!HasArea(map_size) || !HasArea(room)) return Vec2(0);
    const float aspect = map_size.x / map_size.y;
    const Vec2 whole = glm::trunc(room);
    // The tighter side decides. A 200 by 100 map in a room of 300.5 by 200 has aspect 2 against
    // about 1.5, so the width rules and the result is 300 by 150.
    return glm::trunc(aspect > room.x / room.y ? Vec2(whole.x, whole.x / aspect) : Vec2(aspect * whole.y, whole.y));
}

Vec2 PlaceOnMapPicture(Vector point, Vec2 map_size, Vec2 picture_size) {
    // On that 300 by 150 picture the map point (50, 25) lands at (75, 37.5) from the corner, which
    // is (-75, -37.5) from the centre.
    return HasArea(map_size) ? Vec2(point.X, point.Y) / map_size * picture_size - picture_size / 2.0f : Vec2(0);
}

std::vector<MetaRow<NpcObject>> MarkedNpcsOf(const std::string& map_name) {
    return MetaTable<NpcObject>::Where([&](const NpcObject& npc) {
        return npc.Map && npc.Map->Name == map_name && !npc.Position.IsZero() && npc.ShowInMiniMap;
    });
}

std::vector<MetaRow<TeleporterObject>> ExitsOf(const std::string& map_name) {
    return MetaTable<TeleporterObject>::Where([&](const TeleporterObject& exit) { return exit.From == map_name; });
}

uint8_t ShownCoordinate(float coordinate) {
    // Goes through int32_t because converting an out-of-range float straight to uint8_t is
    // undefined. 300.7 becomes 300 and then 44.
    return static_cast<uint8_t>(SaturateTo<int32_t>(coordinate));
}

}  // namespace vesk
