#pragma once

#include "client/net/game_manager.h"
#include "client/net/session_news.h"
#include "client/screens/territory/attack_member.h"
#include "client/screens/territory/siege_grain.h"
#include "client/ui/screen.h"
#include "shared/meta/rows/territory.h"
#include "shared/protocol/messages/siege.h"

namespace vesk {

// clang-format off
/// The city detail's tabs.
VESK_ENUM(CityDetailPageTab, uint8_t,
    城池概况 = 0,
    我的武将 = 1,
    战报 = 2,
    进攻条件 = 3);
// clang-format on

/// One siege city: its state and countdown, the two sides, the generals marching on it, the player's own generals in
/// the siege, and its battle log with replays. Everything goes over the battle server's connection.
class 视图_攻城战_城池详情 final : public BaseViewModel<视图_攻城战_城池详情> {
public:
    /// One battle of the city's log.
    struct CityBattleLogViewModel : Bindable {
        ObjectId BattleId;
        Property<std::string> Content{this, "Content"};
        Command ClickCommand{this, "ClickCommand"};
    };

    static constexpr size_t kMostRows = 500;

    Property<std::string> CityName{this, "CityName"}, AwardContent{this, "AwardContent"};
    Property<vesk::CityStatus> CityStatus{this, "CityStatus"};
    Property<int16_t> CitySecond{this, "CitySecond"};
    Property<std::string> CityStatusString{this, "CityStatusString"};
    Property<std::string> CityAward{this, "CityAward"};
    Property<std::string> RedFactionName{this, "RedFactionName"}, BlueFactionName{this, "BlueFactionName"};
    Property<int16_t> RedFactionCount{this, "RedFactionCount"}, BlueFactionCount{this, "BlueFactionCount"};
    Property<std::string> RedFactionString{this, "RedFactionString"}, BlueFactionString{this, "BlueFactionString"};
    Property<CityDetailPageTab> PageTab{this, "PageTab"};
    Property<int32_t> PageIndex{this, "PageIndex"};
    Property<std::vector<std::string>> PageTabs{this, "PageTabs", {"城池概况", "我的武将", "战报", "进攻条件"}};
    /// The attack conditions of the current city, from its static row.
    Property<std::string> ConditionText{this, "ConditionText"};
    ObservableList<AttackMemberViewModel> AttackList{this, "AttackList"};
    ObservableList<AttackMemberViewModel> MyList{this, "MyList"};
    ObservableList<CityBattleLogViewModel> LogList{this, "LogList"};
    SiegeGrainPart GrainPart{*this};
    Command ViewCommand{this, "ViewCommand"};
    Action ClickPageTab{this, "ClickPageTab", [this](const std::string& name) { SelectTab(name); }};

    /// Opens the detail of a city, making the siege screens first if need be; it outlives the screen that asks.
    static void Show(int16_t city_id) { GameManager::Run(Open(city_id)); }

    void SetupCity(int16_t city_id);
    /// The battle server has let the hero in: the overview is asked for again.
    void OnConnect() { OnShowStart(); }
    /// One second of every countdown: the player's generals, the attackers, then the city's.
    void TickAll();
    /// One second of the city's countdown, and its status line.
    void RefreshStatus();

private:
    void OnStart() override;
    void OnShowStart() override { SelectTab(EnumName(CityDetailPageTab::城池概况)); }
    /// A battle takes the whole screen: the screen hides, and opens again after it.
    void OnBattleStart(const BattleStartMessage& message) override;
    void AfterBattle() override;
    void SelectTab(const std::string& name);
    void Watch() const;
    Routine Countdown();
    static Routine Open(int16_t city_id);

    void On攻城战_城池详情(const push::攻城战_城池详情& push);
    void On攻城战_我的武将(const push::攻城战_我的武将& push);
    void On攻城战_我的武将_更新(const push::攻城战_我的武将_更新& push);
    void On攻城战_进攻列表(const push::攻城战_进攻列表& push);
    void On攻城战_进攻列表_添加(const push::攻城战_进攻列表_添加& push);
    void On攻城战_进攻列表_更新(const push::攻城战_进攻列表_更新& push);
    void On攻城战_进攻列表_删除(const push::攻城战_进攻列表_删除& push);
    void On攻城战_城池战报(const push::攻城战_城池战报& push);

    MetaRow<CityObject> city_;

    PushHandler detail_{this, &视图_攻城战_城池详情::On攻城战_城池详情, Via::Siege};
    PushHandler mine_{this, &视图_攻城战_城池详情::On攻城战_我的武将, Via::Siege};
    PushHandler mine_update_{this, &视图_攻城战_城池详情::On攻城战_我的武将_更新, Via::Siege};
    PushHandler attackers_{this, &视图_攻城战_城池详情::On攻城战_进攻列表, Via::Siege};
    PushHandler attacker_added_{this, &视图_攻城战_城池详情::On攻城战_进攻列表_添加, Via::Siege};
    PushHandler attacker_updated_{this, &视图_攻城战_城池详情::On攻城战_进攻列表_更新, Via::Siege};
    PushHandler attacker_removed_{this, &视图_攻城战_城池详情::On攻城战_进攻列表_删除, Via::Siege};
    PushHandler log_{this, &视图_攻城战_城池详情::On攻城战_城池战报, Via::Siege};
    MessageHandler<SiegeEnteredMessage> entered_{this, [this](const SiegeEnteredMessage&) { OnConnect(); }};
};

}  // namespace vesk
