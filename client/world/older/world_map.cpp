// Unreached: no scene of the game holds the older picture of the whole country. It stays unused, beside the live code,
// and is no pattern for new code (docs/architecture.md).
#include "client/world/older/world_map.h"

#include "client/net/network_factory.h"
#include "engine/platform/platform.h"
#include "shared/meta/rows/world.h"
#include "shared/protocol/messages/world.h"

namespace vesk {

void ResetTransformPosition::OnFirstActivated() {
    if (rect) rect->OffsetMin = rect->OffsetMax = Vec2(0);
}

void WorldMapScaler::OnEnabled() {
    const RectTransform* own = Object().Get<RectTransform>();
    if (!CanvasRect || !own || own->Size.x <= 0 || own->Size.y <= 0) return;
    width = CanvasRect->Size.x;
    height = CanvasRect->Size.y;
    const Vec2 screen = Platform::Get().device.CanvasSize();
    LogDebug("world width={0},height={1},swidth={2},sheight={3}", width, height, screen.x, screen.y);
    Object().LocalScale = {CanvasRect->Size / own->Size, 0};
}

void WorldMapMouseDriver::ClickedMapFromWorldMap(const std::string& map_name) {
    if (const MetaRow<MapObject> map = MetaTable<MapObject>::ByName(map_name))
        NetworkFactory::Send(request::ClickedMapFromWorldMap{.MapId = map->Id});
}

}  // namespace vesk
