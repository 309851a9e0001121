#pragma once

#include "client/ui/screen.h"
#include "client/world/avatars/mmo_item_binder.h"
#include "shared/codes/codes.h"
#include "shared/protocol/messages/player_menu.h"

namespace vesk {

/// What the server lets the player do with another player: either menu push, whose keys are the same.
struct PlayerMenuPush {
    explicit PlayerMenuPush(const auto& push)
        : id(push.Id), number(push.Number), name(push.Name), faction(push.Faction), actions(push.Actions) {
        std::erase_if(actions, [](OperationMenuCode code) { return !IsEnumMember(code); });
    }

    ObjectId id;
    int32_t number;
    std::string name;
    std::string faction;
    std::vector<OperationMenuCode> actions;
};

/// What the menus of a stranger, a friend, a faction member and a team member share, their layout included.
class PlayerMenu : public ScreenBase {
public:
    struct ItemViewModel : Bindable {
        OperationMenuCode MenuCode{};
        Property<std::string> Title{this, "Title"};
        Command ClickCommand{this, "ClickCommand"};
    };

    static constexpr const char* kLayout = "client/screens/social/PlayerMenu.qml";

    ObjectId Id;
    Property<std::string> PlayerId{this, "PlayerId"};
    Property<std::string> PlayerName{this, "PlayerName"};
    Property<std::string> FactionName{this, "FactionName", "无"};
    Property<std::string> Sprite{this, "Sprite"};
    ObservableList<ItemViewModel> ItemList{this, "ItemList"};

protected:
    /// The portrait is the caller's to find, since key 3 is a class in most menus and a model in the team's.
    void Open(const PlayerMenuPush& menu, std::string portrait);
    /// The view that holds the menu.
    virtual UiView& MenuView() { return *View; }

private:
    void OnClickMenu(const ItemViewModel& row);
};

/// The menu of any other player. It lies in a second view; the screen's own is for a head icon, and we draw none.
class 视图_玩家详情 final : public BaseViewModel<视图_玩家详情, PlayerMenu> {
public:
    Handle<UiView> DetailView;
    /// The avatar that the head icon stands for.
    Handle<MmoItemBinder> mmo;
    Action OnClickHeadIcon{this, "OnClickHeadIcon", &视图_玩家详情::AskForMenu};

private:
    void OnCreated() override;
    UiView& MenuView() override { return *DetailView; }
    void 玩家详情(const push::玩家详情& push);
    void AskForMenu();

    PushHandler menu_{this, &视图_玩家详情::玩家详情};
};

/// The menu of a friend.
class 视图_好友详情 final : public BaseViewModel<视图_好友详情, PlayerMenu> {
    void 好友_菜单(const push::好友_菜单& push);

    PushHandler menu_{this, &视图_好友详情::好友_菜单};
};

}  // namespace vesk
