/*
 * Fills the NPC menu from a server message, shows it, and hides it once a choice is sent or the
 * hero leaves. Opening records the hero's position and map, and the movement and map handlers
 * compare later news with that record.
 */
#include "client/world/hud/npc_menu.h"

#include "client/world/map/map_manager.h"
#include "client/world/map/vector_converter.h"
#include "shared/protocol/messages/prompts.h"

namespace vesk {
namespace {

/// On either axis.
constexpr float kWalkAwayDistance = 5;

}  // namespace

Routine 视图_NPC交互面板::OnOpenNpcMenuAsync(ParameterTable parameters) {
    return WhenLoaded([parameters](视图_NPC交互面板& panel) { panel.OnOpenNpcMenu(parameters); });
}

void 视图_NPC交互面板::OnOpenNpcMenu(const ParameterTable& parameters) {
    auto menu = MessageContract::Read<push::OpenNpcMenu>(parameters);
    ShowMenu(menu.ModelId, std::move(menu.NpcName), std::move(menu.Content), menu.Entries);
    // Position and map are each stored only if known; otherwise the values of the last opening
    // stay in force.
    if (const auto position = HeroManager::Position()) currentPosition = VectorConverter::Vector2ToVector(*position);
    if (const auto map = MapManager::Meta()) currentMapId = map->Id;
}

void 视图_NPC交互面板::OnHeroPositionChanged(Vector position) {
    const Vector way = position - currentPosition;
    // The larger axis decides, not the straight distance: a way of (4, 4) keeps the menu open,
    // while (5, 0) closes it.
    if (currentMapId != 0 && std::max(std::abs(way.X), std::abs(way.Y)) >= kWalkAwayDistance)
        View->Hide(/*instant=*/true);
}

void 视图_NPC交互面板::加载地图(const push::加载地图& push) {
    // Loading the recorded map again leaves the menu up.
    if (currentMapId != 0 && push.MapId != currentMapId) View->Hide(/*instant=*/true);
}

void 视图_NPC交互面板::ShowMenu(int16_t model_id, std::string npc_name, std::string content,
                                const std::vector<NpcMenuItem>& entries) {
    Sprite = IconOf(MetaTable<ModelObject>::ById(model_id));
    NpcName = std::move(npc_name);
    Content = std::move(content);
    ItemList.Rebuild([&] {
        for (const NpcMenuItem& item : entries) {
            const auto row = ItemList.Emplace();
            row->Title = item.Title;
            // The item is captured by copy, because the entries belong to a message that is gone
            // by the time of the tap.
            row->ClickCommand = [this, item] { OnClickItem(item); };
        }
    });
    View->Show(/*instant=*/true);
}

void 视图_NPC交互面板::OnClickItem(const NpcMenuItem& item) {
    LogDebug("you clicked npc menu item");
    NetworkFactory::Send(request::点击菜单{.ActivityTypeId = item.ActivityTypeId, .Code = item.Code});
    View->Hide(/*instant=*/true);
}

}  // namespace vesk
