/*
 * Builds the dock's buttons from the table of entries, groups them by place and decides what a
 * click on them does. Server settings, the current map and pushes are copied into properties, and
 * a change to a property or a badge refreshes all the buttons. A click runs the entry's command,
 * if it has one, and then either opens a drawer with the buttons shown in it or loads a graph
 * node.
 */
#include "client/world/hud/dock.h"

#include "client/net/session_news.h"
#include "client/ui/framework/battle_state.h"
#include "client/ui/framework/navigation.h"
#include "client/world/map/map_manager.h"

namespace vesk {
namespace {

void MoveDockTo(std::string_view node) {
    if (UiGraph* graph = Graphs::Find(DockGraph::kName)) graph->GoTo(node);
}

}  // namespace

void 视图_Dock::RefreshServerStatus() {
    if (!GameManager::Instance) return;
    EnableWechat = GameManager::Instance->LocalSettings.EnableWechat;
    HasShop = GameManager::Instance->LocalSettings.EnableShop;
    CanPay = GameManager::CanPay;
    CanTrade = GameManager::CanTrade;
    GlobalServer = GameManager::GlobalServer;
    ServerId = GameManager::ServerId;
    ServerName = *GameManager::ServerName;
    OriginalServerId = GameManager::OriginalServerId;
    OriginalServerName = *GameManager::OriginalServerName;
    LogDebug("*********** RefreshServerStatus:{0},{1},CanPay={2},CanTrade={3}", OriginalServerId, OriginalServerName,
             CanPay, CanTrade);
}

void 视图_Dock::ChangeServer(ClientDisconnectReason reason) {
    GameManager::DisconnectReason = reason;
    if (DockDrawer::Instance) DockDrawer::Instance->View->Hide();
}

void 视图_Dock::OnCreated() {
    Singleton::OnCreated();
    BindingHelper::AddSource(ClassName(), *this);
    Messages::Listen<ServerStatusChangedMessage>(this, [this](const auto&) { RefreshServerStatus(); });
    Messages::Listen<MapLoadedMessage>(this,
                                       [this](const auto& news) { AtHome = news.map->Id == MapManager::kHomeMapId; });

    for (const DockEntry& entry : DockEntries()) {
        // An entry that neither opens a drawer nor has a node to load gets no button.
        if (entry.drawer || GraphNodeLoader::HasNode(entry.node)) AddButton(entry);
    }
    MainGroup.Assign(ButtonsAt(DockPlace::Main));
    MenuGroup.Assign(ButtonsAt(DockPlace::Menu));
    LeftGroup.Assign(ButtonsAt(DockPlace::Left));
    ControlGroup.Assign(ButtonsAt(DockPlace::Control));
    // Listening begins once the buttons are made and grouped, so the assignments above trigger no
    // refresh; the call below does the first one.
    PropertyChanged.Listen(this, [this](std::string_view) { RefreshButtons(); });
    RefreshButtons();
}

void 视图_Dock::EnterBattle() {
    LeftGroupOpen = false;
    MoveDockTo(DockGraph::kInBattle);
}

void 视图_Dock::LeaveBattle() {
    LeftGroupOpen = true;
    MoveDockTo(DockGraph::kOutOfBattle);
}

void 视图_Dock::OnFirstActivated() {
    RefreshServerStatus();
}

void 视图_Dock::On等级礼包提醒(const push::等级礼包提醒&) {
    LogDebug("On等级礼包提醒");
    ShowFiliRedPoint = true;
}

void 视图_Dock::AddButton(const DockEntry& entry) {
    Button& target = buttons_.emplace_back(std::make_shared<DockButton>(*this, entry))->Target;
    // The handler keeps a reference to the entry, so the entries must outlive the buttons.
    target.Clicked.Listen(this, [this, &entry] { OnClick(entry); });
    target.Badge.Listen(this, [this](bool) { RefreshButtons(); });
}

void 视图_Dock::RefreshButtons() {
    // Backwards, since the drawers' contents come last and their buttons depend on them.
    for (const auto& button : buttons_ | std::views::reverse) button->Refresh(*this, ShownIn(button->Entry.drawer));
}

void 视图_Dock::OnClick(const DockEntry& entry) {
    // The command does not replace the rest: an entry with a command and a drawer or node does
    // both, the command first.
    if (entry.on_click) (this->*entry.on_click).Execute();
    if (entry.drawer) {
        // ShownIn reads the Shown flags left by the last refresh, so they are brought up to date
        // before the drawer is filled.
        RefreshButtons();
        if (DockDrawer::Instance) DockDrawer::Instance->Open(entry, ShownIn(entry.drawer));
        return;
    }
    // A player in a faction is taken to the entry's faction node if it has one, and to the
    // ordinary node otherwise.
    GraphNodeLoader::LoadNode(entry.in_faction && InFaction
                                  ? *entry.in_faction
                                  : entry.node);  // while the drawer is in front, so that Back comes to it again
    if (DockDrawer::Instance) DockDrawer::Instance->View->Hide(/*instant=*/true);
}

std::vector<std::shared_ptr<DockButton>> 视图_Dock::ButtonsAt(DockPlace place) const {
    // A copy of the list, so that filtering it leaves buttons_ whole; the buttons themselves are
    // shared.
    auto found = buttons_;
    std::erase_if(found, [place](const auto& button) { return button->Entry.place != place; });
    return found;
}

std::vector<std::shared_ptr<DockButton>> 视图_Dock::ShownIn(std::optional<DockPlace> drawer) const {
    // An entry that opens no drawer has no contents, and its button is refreshed with an empty
    // list.
    if (!drawer) return {};
    auto found = ButtonsAt(*drawer);
    std::erase_if(found, [](const auto& button) { return !button->Shown; });
    return found;
}

void DockDrawer::Open(const DockEntry& drawer, std::vector<std::shared_ptr<DockButton>> buttons) {
    Title = drawer.name;
    ShowsServer = drawer.drawer == DockPlace::More;
    // Filled before it is shown, as the same drawer serves several entries and would otherwise
    // appear with the previous one's buttons.
    ItemList.Assign(std::move(buttons));
    View->Show();
}

}  // namespace vesk
