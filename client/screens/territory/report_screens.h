#pragma once

#include "client/screens/territory/popup_base.h"
#include "shared/protocol/messages/land_actions.h"

namespace vesk {

/// The report kind chosen on either report screen, and the request for its list.
class ReportTab : public BindablePart {
public:
    /// `picked` is what a tap on a tab does: by default, choose it here.
    explicit ReportTab(Bindable& owner, std::function<void(const std::string&)> picked = {})
        : BindablePart(owner), picked_(std::move(picked)) {}

    Property<FormationAction> FormationAction{this, "FormationAction", FormationAction::攻击};
    Action ClickPageTab{this, "ClickPageTab", [this](const std::string& tab) { picked_ ? picked_(tab) : Choose(tab); }};

    /// The tab shown: battles, gathering, scouting.
    Property<int32_t> PageIndex{this, "PageIndex"};

    void Choose(const std::string& tab_name) {
        Select(tab_name);
        Request();
    }
    /// Shows the tab without asking for its list.
    void Select(const std::string& tab_name) {
        FormationAction = ParseEnum<vesk::FormationAction>(tab_name).value_or(FormationAction::攻击);
        PageIndex = FormationAction == FormationAction::采集 ? 1 : FormationAction == FormationAction::侦查 ? 2 : 0;
    }
    void Request() { NetworkFactory::Send(request::SLG_战报_列表{.FormationAction = FormationAction}); }

private:
    std::function<void(const std::string&)> picked_;
};

/// One report of a march.
struct SLGBriefLogViewModel : Bindable {
    ObjectId Id;
    Property<std::string> Title{this, "Title"};
    Property<std::string> Content{this, "Content"};
    Property<bool> Win{this, "Win"};
    Property<LandVector> Lv{this, "Lv"};
    Property<DateTime> CreatedAt{this, "CreatedAt"};
    Command ClickCommand{this, "ClickCommand"};
};

/// The player's march reports, a tab for each kind of march.
class 视图_SLG_战报列表 final : public BaseViewModel<视图_SLG_战报列表, RegionClosedPopup> {
public:
    ReportTab Tab{*this};
    ObservableList<SLGBriefLogViewModel> 战斗报告{this, "战斗报告"};
    ObservableList<SLGBriefLogViewModel> 采集报告{this, "采集报告"};
    ObservableList<SLGBriefLogViewModel> 侦查报告{this, "侦查报告"};

    /// Opens on a tab, or turns to it when open; either way it asks for that tab's reports once.
    void ShowTab(const std::string& tab) {
        if (IsVisible()) return Tab.Choose(tab);
        Tab.Select(tab);
        ShowNow();
    }

private:
    void OnShowStart() override {
        RegionClosedPopup::OnShowStart();
        Tab.Request();
    }
    void OnSLG_战报_列表(const push::SLG_战报_列表& push);
    // A report that comes or goes while the list is open is seen at once: the list of the tab is asked for again.
    void OnSLG_战报_增加(const push::SLG_战报_增加&) {
        LogDebug("OnSLG_战报_增加");
        if (IsVisible()) Tab.Request();
    }
    void OnSLG_战报_删除(const push::SLG_战报_删除&) {
        LogDebug("OnSLG_战报_删除");
        if (IsVisible()) Tab.Request();
    }

    PushHandler list_{this, &视图_SLG_战报列表::OnSLG_战报_列表};
    SignalHandler<> tab_{this, 视图_攻城战_SLG::OnReportsTab, [this] { ShowNow(); }};
    PushHandler added_{this, &视图_SLG_战报列表::OnSLG_战报_增加};
    PushHandler removed_{this, &视图_SLG_战报列表::OnSLG_战报_删除};
};

/// One side of a fought battle.
struct SLGBattleLogViewModel : Bindable {
    ObjectId OwnerId;
    Property<int32_t> PlayerAmount{this, "PlayerAmount"};
    Property<int32_t> AnimalAmount{this, "AnimalAmount"};
    Property<int32_t> SoldierTotalAmount{this, "SoldierTotalAmount"};
    Property<int32_t> SoldierEliminateAmount{this, "SoldierEliminateAmount"};
    Property<int32_t> SoldierLoseAmount{this, "SoldierLoseAmount"};
    Property<int32_t> SoldierHurtAmount{this, "SoldierHurtAmount"};
    Property<int32_t> SoldierAliveAmount{this, "SoldierAliveAmount"};
    Property<int32_t> GetGrain{this, "GetGrain"};
    Property<int32_t> GetWood{this, "GetWood"};
    Property<LandVector> Lv{this, "Lv"};
    Property<std::string> OwnerName{this, "OwnerName"};
    Property<std::string> FactionShortName{this, "FactionShortName"};

    void Show(const SLGBattleLogItemInfo& side);
};

/// One report: where and when, who won, and both sides' counts; a fought battle can be replayed.
class 视图_SLG_战报详情 final : public BaseViewModel<视图_SLG_战报详情, RegionClosedPopup> {
public:
    const std::shared_ptr<SLGBattleLogViewModel> Attacker = std::make_shared<SLGBattleLogViewModel>();
    const std::shared_ptr<SLGBattleLogViewModel> Defender = std::make_shared<SLGBattleLogViewModel>();
    const std::shared_ptr<SLGBriefLogViewModel> Brief = std::make_shared<SLGBriefLogViewModel>();
    Property<std::shared_ptr<SLGBattleLogViewModel>> AttackerVm{this, "AttackerVm", Attacker};
    Property<std::shared_ptr<SLGBattleLogViewModel>> DefenderVm{this, "DefenderVm", Defender};
    Property<std::shared_ptr<SLGBriefLogViewModel>> BriefVm{this, "BriefVm", Brief};
    Property<bool> HasBattle{this, "HasBattle"};
    /// A tab picked here goes back to the list, on that tab.
    ReportTab Tab{*this, [this](const std::string& tab) { ShowList(tab); }};
    Action 观战战斗录像{this, "观战战斗录像", [this] { Replay(); }};

private:
    void OnShowStart() override {
        RegionClosedPopup::OnShowStart();
        replaying_ = false;
        Tab.Request();
    }
    void OnBattleEnd(const BattleEndMessage& message) override;
    void OnSLG_战报_详情(const push::SLG_战报_详情& push);
    void Replay();
    void ShowList(const std::string& tab);

    ObjectId battle_id_;
    /// The replay that it asked for leads back to the map when it ends.
    bool replaying_ = false;

    PushHandler detail_{this, &视图_SLG_战报详情::OnSLG_战报_详情};
};

}  // namespace vesk
