#pragma once

#include "client/net/session_news.h"
#include "client/screens/territory/royal_court.h"
#include "client/screens/territory/siege_grain.h"
#include "client/ui/screen.h"
#include "shared/meta/rows/territory.h"
#include "shared/protocol/messages/land.h"
#include "shared/protocol/messages/siege.h"

namespace vesk {

// clang-format off
/// The siege home's page tabs: the court, the five provinces, the player's cities, and the court's other pages.
VESK_ENUM(CityPageTab, uint8_t,
    王城 = 0,
    凉州 = 1,
    扬州 = 2,
    益州 = 3,
    冀州 = 4,
    豫州 = 5,
    我的地盘 = 6,
    历届国王 = 7,
    分配官职_帮派成员列表 = 8,
    分配官职_全服前50 = 9);
// clang-format on

/// The siege war's home, on the battle server's connection, which it starts: the cities of a province and who holds
/// them, how long they have held them, a city's garrison ranking, and the royal court.
class 视图_攻城战_首页 final : public BaseViewModel<视图_攻城战_首页> {
public:
    /// One city and its holder.
    struct CityItemViewModel : Bindable {
        explicit CityItemViewModel(MetaRow<CityObject> meta);

        MetaRow<CityObject> Meta;
        Property<std::string> Name{this, "Name"};
        Property<CityCategoryTypeCode> Category{this, "Category"};
        Property<std::string> Sprite{this, "Sprite"}, AwardContent{this, "AwardContent"};
        /// In units of ten thousand.
        Property<int32_t> PowerMin{this, "PowerMin"}, PowerMax{this, "PowerMax"};
        Property<std::string> CityAward{this, "CityAward"};
        Property<std::string> ServerName{this, "ServerName"}, MasterName{this, "MasterName"};
        Property<CityStatus> CityStatus{this, "CityStatus"};
        Property<bool> IsMaster{this, "IsMaster"};
        Property<FactionNationType> FactionNationType{this, "FactionNationType"};
        Property<int32_t> DynamicScore{this, "DynamicScore"}, ExtScore{this, "ExtScore"};
        /// How long its holder has held it, as counted here.
        int32_t StaySecondValue = 0;
        Property<std::string> StaySecond{this, "StaySecond"};
        /// "需战力 12万 - 30万".
        Property<std::string> PowerText{this, "PowerText"};
        Property<bool> InBattle{this, "InBattle"};
        Command ClickCommand{this, "ClickCommand"};
        Command GetAwardCommand{this, "GetAwardCommand"};
        Command RankListCommand{this, "RankListCommand"};

        /// The pushed state; the holding time is left alone.
        void Apply(const SiegeCityRecord& record);
        /// One second of the holding time.
        void Tick();
    };

    /// One player's share of a city's garrison.
    struct PowerRankItemViewModel : Bindable {
        Property<std::string> PlayerName{this, "PlayerName"};
        /// The name as the table shows it, never read as markup.
        Property<std::string> NameText{this, "NameText"};
        Property<uint8_t> AnimalAmount{this, "AnimalAmount"};
        Property<int32_t> TotalPower{this, "TotalPower"};
        Property<uint8_t> Percent{this, "Percent"};
        Property<int32_t> Score{this, "Score"};
    };

    static constexpr size_t kMostRows = 200;

    ObservableList<CityItemViewModel> CityList{this, "CityList"};
    ObservableList<PowerRankItemViewModel> PowerRankList{this, "PowerRankList"};
    Property<bool> ShowRankList{this, "ShowRankList"};
    /// Whether a folder opens the leaderboard: its link hides otherwise.
    Property<bool> CanViewRanking{this, "CanViewRanking"};
    Property<CityPageTab> PageTab{this, "PageTab", CityPageTab::豫州};
    /// The layout's pages: the cities, the court.
    Property<int32_t> PageIndex{this, "PageIndex"};
    /// The province tabs' index, and the court's.
    Property<int32_t> CityIndex{this, "CityIndex"}, CourtIndex{this, "CourtIndex"};
    Property<std::vector<std::string>> CityTabs{
        this, "CityTabs", {"王城", "凉州", "扬州", "益州", "冀州", "豫州", "我的地盘"}};
    Property<bool> IsConnected{this, "IsConnected"};
    Property<std::string> StatusText{this, "StatusText"};
    SiegeGrainPart GrainPart{*this};
    RoyalCourtPart Court{*this, Via::Siege, [this](const std::string& tab) { SelectTab(tab); },
                         [this] { return EnumName(*PageTab); }};

    Action ClickPageTab{this, "ClickPageTab", [this](const std::string& name) { SelectTab(name); }};
    Action 查看排名{this, "查看排名", [] { OpenRanking(); }};
    Action 关闭守将排行界面{this, "关闭守将排行界面", [this] { ShowRankList = false; }};
    Action 向上滑动{this, "向上滑动", [] { Swiped("向上滑动"); }};
    Action 向下滑动{this, "向下滑动", [] { Swiped("向下滑动"); }};
    Action 向左滑动{this, "向左滑动", [] { Swiped("向左滑动"); }};
    Action 向右滑动{this, "向右滑动", [] { Swiped("向右滑动"); }};

    /// The battle server has let the hero in: asks again for what the tab shows.
    void OnConnect() { OnShowStart(); }
    /// The holding-time counter's one second.
    void TickAll();

    void OnClickCityItem(const CityItemViewModel& row);
    void OnClickGetAward(const CityItemViewModel& row);
    void OnClickRankList(const CityItemViewModel& row);

private:
    void OnStart() override;
    void OnShowStart() override { SelectTab(EnumName(*PageTab)); }
    /// A battle takes the whole screen: the screen hides, and opens again after it.
    void OnBattleStart(const BattleStartMessage& message) override;
    void AfterBattle() override;
    void SelectTab(const std::string& name);
    Routine Countdown();
    static void OpenRanking();
    static void Swiped(const char* name);

    void On攻城战_城池列表(const push::攻城战_城池列表& push);
    void On攻城战_城池列表_更新(const push::攻城战_城池列表_更新& push);
    void On攻城战_占城武将战力排名(const push::攻城战_占城武将战力排名& push);

    PushHandler cities_{this, &视图_攻城战_首页::On攻城战_城池列表, Via::Siege};
    PushHandler city_{this, &视图_攻城战_首页::On攻城战_城池列表_更新, Via::Siege};
    PushHandler ranks_{this, &视图_攻城战_首页::On攻城战_占城武将战力排名, Via::Siege};
    MessageHandler<SiegeProgressMessage> progress_{this, [this](const SiegeProgressMessage& message) {
                                                       StatusText = message.text;
                                                       IsConnected = message.connected;
                                                   }};
    MessageHandler<SiegeEnteredMessage> entered_{this, [this](const SiegeEnteredMessage&) { OnConnect(); }};
};

}  // namespace vesk
