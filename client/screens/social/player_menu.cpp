/*
 * Fills a menu from a server push, shows it at once, and sends the picked action back with the
 * other player's id. The push handlers wrap their push in PlayerMenuPush, which drops codes
 * outside the enum, and pass it to Open with a portrait that is empty if no class portrait is
 * found. In the stranger's menu OnCreated must run before Open, since MenuView dereferences the
 * DetailView made there.
 */
#include "client/screens/social/player_menu.h"

#include "client/screens/social/class_portrait.h"
#include "client/world/avatars/mmo_item_view_model.h"
#include "foundation/text/rich_text.h"

namespace vesk {

void PlayerMenu::Open(const PlayerMenuPush& menu, std::string portrait) {
    Id = menu.id;
    PlayerId = std::to_string(menu.number);
    PlayerName = ShownText(menu.name, kLongestShownName);
    FactionName = ShownText(menu.faction, kLongestShownName);
    ItemList.Rebuild([&] {
        for (const OperationMenuCode code : menu.actions) {
            const auto row = ItemList.Emplace();
            row->MenuCode = code;
            row->Title = EnumName(code);
            // Held by reference, because a captured shared pointer would make the row own itself
            // through its command.
            row->ClickCommand = [this, &row = *row] { OnClickMenu(row); };
        }
    });
    Sprite = std::move(portrait);
    MenuView().Show(/*instant=*/true);
}

void PlayerMenu::OnClickMenu(const ItemViewModel& row) {
    // The server named the action, and its number is the request's code.
    NetworkFactory::SendOperationEvent(row.MenuCode, std::array{Value(Id)});
    // The stranger's menu has two views to hide; where MenuView is not overridden, both calls
    // reach the same one.
    View->Hide(/*instant=*/true);
    MenuView().Hide(/*instant=*/true);
}

void 视图_玩家详情::OnCreated() {
    BaseViewModel::OnCreated();
    DetailView = Object().AddChild("Detail").Add<UiView>(
        ViewId{View->Id.category, "玩家详情面板"},
        ViewOptions{.layout = kLayout, .layer = ViewLayer::Dialog, .closes_on_back = true});
    DetailView->ViewModel = this;
}

void 视图_玩家详情::玩家详情(const push::玩家详情& push) {
    Open(PlayerMenuPush(push), ClassPortrait(push.CharacterId).value_or(""));
}

void 视图_玩家详情::AskForMenu() {
    if (mmo && mmo->ViewModel) NetworkFactory::Send(request::玩家详情{.Id = mmo->ViewModel->Id});
}

void 视图_好友详情::好友_菜单(const push::好友_菜单& push) {
    const PlayerMenuPush menu(push);
    LogDebug("好友_菜单{0}", menu.id);
    Open(menu, ClassPortrait(push.CharacterId).value_or(""));
}

}  // namespace vesk
