#pragma once

#include "client/ui/screen.h"
#include "client/world/hero/hero_manager.h"
#include "shared/model/activities.h"
#include "shared/protocol/messages/world.h"

namespace vesk {

/// What an NPC says and offers. It closes when the hero walks away.
class 视图_NPC交互面板 final : public BaseViewModel<视图_NPC交互面板> {
public:
    struct ItemViewModel : Bindable {
        Property<std::string> Title{this, "Title"};
        Command ClickCommand{this, "ClickCommand"};
    };

    Property<std::string> NpcName{this, "NpcName"};
    Property<std::string> Content{this, "Content"};
    Property<std::string> Sprite{this, "Sprite"};
    ObservableList<ItemViewModel> ItemList{this, "ItemList"};

    static Routine OnOpenNpcMenuAsync(ParameterTable parameters);
    void OnOpenNpcMenu(const ParameterTable& parameters);

private:
    void OnBattleStart(const BattleStartMessage&) override { View->Hide(/*instant=*/true); }
    void OnHeroPositionChanged(Vector position);
    void 加载地图(const push::加载地图& push);

    void ShowMenu(int16_t model_id, std::string npc_name, std::string content, const std::vector<NpcMenuItem>& entries);
    void OnClickItem(const NpcMenuItem& item);

    // Where the hero stood when the menu opened. The map is 0 until then.
    Vector currentPosition;
    uint8_t currentMapId = 0;

    PushHandler map_{this, &视图_NPC交互面板::加载地图};
    SignalHandler<Vector> position_{this, HeroManager::OnHeroPositionChanged, &视图_NPC交互面板::OnHeroPositionChanged};
};

/// A page of fixed words on dealing with NPCs, which the server can open.
class 视图_NPC对话面板 final : public BaseViewModel<视图_NPC对话面板> {};

}  // namespace vesk
