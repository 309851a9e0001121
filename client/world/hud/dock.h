/*
 * Holds the state behind the button bars of the world screen: the buttons themselves, which bars
 * stand open, and a set of boolean flags. Server pushes light flags, the dock's entries name them
 * by pointer to member, and DockButton::Refresh reads them through those pointers to decide what a
 * button shows. A click may run an action that puts a flag out again. The flags are declared
 * before the handlers that refer to them, so on destruction the handlers go first. A second,
 * smaller view model shows the buttons of one drawer.
 */
#pragma once

#include "client/net/game_manager.h"
#include "client/ui/screen.h"
#include "client/world/hud/dock_button.h"
#include "engine/platform/platform.h"
#include "shared/protocol/messages/daily_checkin.h"
#include "shared/protocol/messages/factions.h"
#include "shared/protocol/messages/hud.h"
#include "shared/protocol/messages/system.h"

namespace vesk {

/// The dock: the bars of feature buttons round the edge of the world, with their red dots.
class 视图_Dock final : public Singleton<视图_Dock> {
    /// Read from the preferences each time, so it raises no notice.
    struct AdminFlag final : BoundMember {
        explicit AdminFlag(Bindable* holder) : BoundMember(holder, "Admin") {}
        // Asks GameManager at every read and stores nothing, so a view that must follow a change
        // of rights has to read again.
        BoundValue Read() override { return GameManager::IsGameManager(); }
    };

public:
    // One list for each of the four bars. The places Welfare, War and More have no list here,
    // since their buttons appear in a DockDrawer.
    ObservableList<DockButton> MainGroup{this, "MainGroup"};
    ObservableList<DockButton> MenuGroup{this, "MenuGroup"};
    ObservableList<DockButton> LeftGroup{this, "LeftGroup"};
    ObservableList<DockButton> ControlGroup{this, "ControlGroup"};

    // This and the three flags below start as true, so every bar stands open until an action
    // closes it.
    Property<bool> 展开右下角按钮组{this, "展开右下角按钮组", true};
    Property<bool> ShowMenu{this, "ShowMenu", true};
    Property<bool> LeftGroupOpen{this, "LeftGroupOpen", true};
    Property<bool> ControlGroupOpen{this, "ControlGroupOpen", true};
    // Takes the wanted state as its argument, so one action both opens and closes the group; the
    // other bars have a pair of actions without arguments.
    Action 显示右下角按钮组{this, "显示右下角按钮组", [this](bool show) { 展开右下角按钮组 = show; }};
    Action ShowMenuCommand{this, "ShowMenuCommand", &视图_Dock::OnShowMenu};
    Action HideMenuCommand{this, "HideMenuCommand", &视图_Dock::OnHideMenu};
    Action OpenLeftGroup{this, "OpenLeftGroup", [this] { LeftGroupOpen = true; }};
    Action CloseLeftGroup{this, "CloseLeftGroup", [this] { LeftGroupOpen = false; }};
    Action OpenControlGroup{this, "OpenControlGroup", [this] { ControlGroupOpen = true; }};
    Action CloseControlGroup{this, "CloseControlGroup", [this] { ControlGroupOpen = false; }};

    /// The hero is in the capital.
    Property<bool> AtHome{this, "AtHome"};
    Property<bool> 显示赞助按钮{this, "显示赞助按钮"};
    Property<bool> 显示福利基金按钮{this, "显示福利基金按钮"};
    Property<bool> 显示每日特权粒子{this, "显示每日特权粒子"};
    Property<bool> ShowAdButton{this, "ShowAdButton", true};
    // The entry "特权" names the flag as its sparkle and this action as its click, so the sparkle
    // lasts until the button is pressed.
    Action 点击每日特权粒子{this, "点击每日特权粒子", [this] { 显示每日特权粒子 = false; }};
    // Does nothing but log. The screen comes from the node of the entry "看广告", which names this
    // action as an extra.
    Action 点击广告按钮{this, "点击广告按钮", [] { LogDebug("你点击了广告按钮"); }};

    // Once lit by the server, these stay lit for the rest of the visit.
    Property<bool> 成就按钮红点{this, "成就按钮红点"};
    Property<bool> 商城按钮红点{this, "商城按钮红点"};
    Property<bool> 活动按钮红点{this, "活动按钮红点"};
    Property<bool> 福利按钮红点{this, "福利按钮红点"};
    Property<bool> 主城按钮红点{this, "主城按钮红点"};
    Property<bool> 攻城按钮红点{this, "攻城按钮红点"};
    // This flag and the next feed the same entry, "福利抽奖", whose dot shows if either is lit.
    Property<bool> 抽奖按钮红点{this, "抽奖按钮红点"};
    Property<bool> 抽奖累积按钮红点{this, "抽奖累积按钮红点"};

    Property<bool> 内嵌动态红点{this, "内嵌动态红点"};
    Property<std::string> 内嵌动态数量{this, "内嵌动态数量"};
    Property<bool> ShowFiliRedPoint{this, "ShowFiliRedPoint"};
    // Lit by the push about applications to the faction and put out by FactionAlert_Onclick, so
    // unlike the flags above it can go out and be lit again during a visit.
    Property<bool> FactionAlert{this, "FactionAlert"};
    /// Whether the player belongs to a faction, as the server last said.
    Property<bool> InFaction{this, "InFaction"};
    Property<bool> NewTeamMemberAlert{this, "NewTeamMemberAlert"};
    Action ClearRedPoint{this, "ClearRedPoint", [this] { ShowFiliRedPoint = false; }};
    Action FactionAlert_Onclick{this, "FactionAlert_Onclick", [this] { FactionAlert = false; }};
    Action NewTeamMemberAlert_Onclick{this, "NewTeamMemberAlert_Onclick", [this] { NewTeamMemberAlert = false; }};

    Property<bool> EnableWechat{this, "EnableWechat"};
    // The entries "商城", "心愿商店" and "玉石商店" all need this flag; CanPay and CanTrade likewise hide
    // several buttons at once. Without its flag a button is hidden whatever its dots say.
    Property<bool> HasShop{this, "HasShop"};
    Property<bool> CanPay{this, "CanPay"};
    Property<bool> CanTrade{this, "CanTrade"};
    /// The main city and the dungeons belong to the upright game.
    Property<bool> Upright{this, "Upright", IsPortrait()};
    Property<bool> GlobalServer{this, "GlobalServer"};
    Property<int32_t> ServerId{this, "ServerId"};
    Property<std::string> ServerName{this, "ServerName"};
    Property<int32_t> OriginalServerId{this, "OriginalServerId"};
    Property<std::string> OriginalServerName{this, "OriginalServerName"};
    AdminFlag Admin{this};
    // ChangeServer comes before the request, because the answer to the request moves the player
    // and the reason has to be given by then. The way back below keeps the same order.
    Action 进入跨服{this, "进入跨服", [] {
                        ChangeServer(ClientDisconnectReason::进入跨服);
                        NetworkFactory::Send(request::月光宝盒_进入跨服{});
                    }};
    Action 返回本服{this, "返回本服", [] {
                        ChangeServer(ClientDisconnectReason::返回本服);
                        NetworkFactory::Send(request::月光宝盒_返回本服{});
                    }};

    void RefreshServerStatus();
    void OnShowMenu() { ShowMenu = true; }
    void OnHideMenu() { ShowMenu = false; }

private:
    /// Before a request that the server answers by moving the player to another server.
    static void ChangeServer(ClientDisconnectReason reason);

    void OnCreated() override;
    void OnFirstActivated() override;
    void EnterBattle();
    void LeaveBattle();
    void On等级礼包提醒(const push::等级礼包提醒&);

    // DockButton keeps its entry by reference, so the entry must outlive the button. The rows of
    // DockEntries() do, being static.
    void AddButton(const DockEntry& entry);
    void RefreshButtons();
    void OnClick(const DockEntry& entry);
    std::vector<std::shared_ptr<DockButton>> ButtonsAt(DockPlace place) const;
    std::vector<std::shared_ptr<DockButton>> ShownIn(std::optional<DockPlace> drawer) const;
    template <class Push>
    PushHandler Lights(Property<bool>& flag) {
        // Push can't be deduced from the argument and must be named at each call. The content of
        // the push is ignored: its arrival alone lights the flag, and no push handled here puts it
        // out. The flag is captured by reference, so it must be a member of this dock, not a
        // local.
        return {this, [&flag](const Push&) { flag = true; }};
    }

    std::vector<std::shared_ptr<DockButton>> buttons_;

    MessageHandler<BattleStartMessage> battle_start_{this, &视图_Dock::EnterBattle};
    MessageHandler<BattleEndMessage> battle_end_{this, &视图_Dock::LeaveBattle};
    PushHandler level_gift_{this, &视图_Dock::On等级礼包提醒};
    // The same push reports joining and leaving: with a faction present the flag is set, without
    // one it is cleared. The entry "帮派" has a second node for the first case.
    PushHandler faction_{this, [this](const push::帮派_内政面板& push) { InFaction = push.Faction.has_value(); }};
    // The size is written out, so an eleventh handler needs a larger number here or the build
    // fails.
    PushHandler flags_[10] = {
        Lights<push::Alert_帮派成员申请列表>(FactionAlert), Lights<push::显示福利基金按钮>(显示福利基金按钮),
        Lights<push::红点_成就按钮>(成就按钮红点),          Lights<push::红点_商城按钮>(商城按钮红点),
        Lights<push::红点_活动按钮>(活动按钮红点),          Lights<push::红点_福利按钮>(福利按钮红点),
        Lights<push::红点_主城按钮>(主城按钮红点),          Lights<push::红点_攻城按钮>(攻城按钮红点),
        Lights<push::红点_抽奖按钮>(抽奖按钮红点),          Lights<push::红点_抽奖累积按钮>(抽奖累积按钮红点),
    };
};

/// The panel that holds the buttons of one of the dock's drawers.
class DockDrawer final : public BaseViewModel<DockDrawer> {
public:
    Property<std::string> Title{this, "Title"};
    Property<bool> ShowsServer{this, "ShowsServer"};
    ObservableList<DockButton> ItemList{this, "ItemList"};

    // Takes shared pointers of the kind the dock keeps in buttons_, so a drawer can show the same
    // live buttons instead of copies that would miss later changes.
    void Open(const DockEntry& drawer, std::vector<std::shared_ptr<DockButton>> buttons);

private:
    // Hides without a transition, so that no closing drawer lingers over the start of the battle.
    void OnBattleStart(const BattleStartMessage&) override { View->Hide(/*instant=*/true); }
};

}  // namespace vesk
