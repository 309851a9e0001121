#pragma once

#include "client/ui/screen.h"
#include "foundation/text/rich_text.h"
#include "shared/codes/codes.h"
#include "shared/protocol/messages/factions.h"

namespace vesk {

/// A new name and announcement for the faction. An empty one leaves the old.
class 视图_帮派_帮派设置 final : public BaseViewModel<视图_帮派_帮派设置> {
public:
    Property<std::string> FactionName{this, "FactionName"};
    Property<std::string> Announcement{this, "Announcement"};
    Command ClickConfirmCommand{this, "ClickConfirmCommand"};
    Command ClickCancelCommand{this, "ClickCancelCommand"};
    /// The name that the faction has, which an empty field keeps.
    Property<std::string> CurrentName{this, "CurrentName"};

    static void Show();

private:
    void OnStart() override;
    void OnShowStart() override;
    void 帮派_帮派详情(const push::帮派_帮派详情& push) { CurrentName = ShownText(push.Name, kLongestShownName); }

    PushHandler details_{this, &视图_帮派_帮派设置::帮派_帮派详情};
};

/// Gold and crystal for the faction's funds, and the contribution that they earn.
class 视图_帮派_捐献资金 final : public BaseViewModel<视图_帮派_捐献资金> {
public:
    static constexpr int32_t kGoldPerPoint = 500;
    static constexpr int32_t kPointsPerCrystal = 20;

    Property<int32_t> Gold{this, "Gold"};
    Property<int32_t> Crystal{this, "Crystal"};
    /// In 64 bits, since a large donation of crystal earns more than 32 bits hold.
    Property<int64_t> Contribution{this, "Contribution"};
    Command ClickConfirmCommand{this, "ClickConfirmCommand"};
    Command ClickCancelCommand{this, "ClickCancelCommand"};
    /// When a field's editing ends: an emptied one means none, and more than the amount holds means the most.
    Action SetGold{this, "SetGold", [this](const std::string& text) { SetAmount(Gold, text); }};
    Action SetCrystal{this, "SetCrystal", [this](const std::string& text) { SetAmount(Crystal, text); }};

    static void Show();

private:
    void OnStart() override;
    void OnShowStart() override;
    void OnPropertyChanged(std::string_view name);
    static void SetAmount(Property<int32_t>& amount, const std::string& text);
};

/// The faction's figures, the viewer's place in it and its event log; the ways to donate and to leave.
class 视图_帮派内政 final : public BaseViewModel<视图_帮派内政> {
public:
    Property<std::string> EventLog{this, "EventLog"};
    /// The log as the layout shows it: what players wrote in it, literally.
    Property<std::string> EventLogText{this, "EventLogText"};

    Property<bool> HasFaction{this, "HasFaction"};
    Property<std::string> FactionName{this, "FactionName"};
    Property<uint8_t> FactionLevel{this, "FactionLevel"};
    Property<uint8_t> JoinedAmount{this, "JoinedAmount"};
    Property<uint8_t> MaxAmount{this, "MaxAmount"};
    Property<int32_t> FactionBattleScore{this, "FactionBattleScore"};
    Property<int32_t> FactionCost{this, "FactionCost"};
    Property<int32_t> FactionContribution{this, "FactionContribution"};
    Property<FactionRoleType> MyRole{this, "MyRole"};
    Property<std::string> MyCreatedAt{this, "MyCreatedAt"};
    Property<int32_t> MyContribution{this, "MyContribution"};
    Property<std::string> MyRoleText{this, "MyRoleText"};
    Property<std::string> AmountText{this, "AmountText"};
    Property<std::string> Announcement{this, "Announcement"};

    Action 脱离帮派{this, "脱离帮派", [] { NetworkFactory::Send(request::帮派_退出帮派{}); }};
    Action 捐献资金{this, "捐献资金", [] { 视图_帮派_捐献资金::Show(); }};
    Action OpenMembers{this, "OpenMembers", &视图_帮派内政::OnOpenMembers};
    Action OpenWar{this, "OpenWar", &视图_帮派内政::OnOpenWar};
    Action OpenList{this, "OpenList", &视图_帮派内政::OnOpenList};

private:
    void OnShowStart() override { NetworkFactory::Send(request::帮派_内政面板{}); }
    void On帮派_事件记录(const push::帮派_事件记录& push);
    void On帮派_内政面板(const push::帮派_内政面板& push);
    static void OnOpenMembers();
    static void OnOpenWar();
    static void OnOpenList();

    PushHandler log_{this, &视图_帮派内政::On帮派_事件记录};
    PushHandler panel_{this, &视图_帮派内政::On帮派_内政面板};
};

/// A role's name, or nothing for what is no role.
std::string RoleText(FactionRoleType role);

}  // namespace vesk
