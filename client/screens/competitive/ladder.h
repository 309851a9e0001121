#pragma once

#include "client/screens/competitive/ranking_row.h"
#include "client/ui/screen.h"
#include "shared/codes/codes.h"
#include "shared/protocol/messages/leagues.h"

namespace vesk {

/// The cross-server ladder: matches left and to buy, matchmaking, one region's ranking with the player's own line,
/// and the player's ladder battles, each of which can be seen again.
class 视图_天梯赛 final : public BaseViewModel<视图_天梯赛> {
public:
    struct RankItemViewModel : RankingRow {
        Property<int32_t> Rank{this, "Rank"};
        Property<std::string> StepName{this, "StepName"};
        Property<std::string> ServerName{this, "ServerName"};
        Property<int32_t> Score{this, "Score"};

        void Show(const HighLadderRaceEntityContract& line, std::string step);
    };
    struct BattleLogItemViewModel : Bindable {
        ObjectId BattleId;
        Property<DateTime> CreatedAt{this, "CreatedAt"};
        Property<int32_t> Level{this, "Level"};
        Property<int32_t> Stage{this, "Stage"};
        Property<bool> IsWin{this, "IsWin"};
        Property<std::string> PlayerName{this, "PlayerName"};
        Property<std::string> StepName{this, "StepName"};
        Property<std::string> ServerName{this, "ServerName"};
        /// The outcome and the opponent, then the time and the tier, as the log shows them.
        Property<std::string> Title{this, "Title"};
        Property<std::string> Detail{this, "Detail"};
        Command ClickCommand{this, "ClickCommand"};
    };

    Property<int32_t> RemainAmount{this, "RemainAmount"};
    Property<int32_t> RemainBuyAmount{this, "RemainBuyAmount"};
    Property<int32_t> RemainBuyLimitAmount{this, "RemainBuyLimitAmount"};
    Property<bool> Matching{this, "Matching"};
    Property<int32_t> SelectedRegionId{this, "SelectedRegionId"};
    Property<int32_t> MyRegionId{this, "MyRegionId"};
    Property<bool> IsSameRegion{this, "IsSameRegion"};
    ObservableList<RankItemViewModel> RankList{this, "RankList"};
    ObservableList<BattleLogItemViewModel> BattleLogList{this, "BattleLogList"};
    /// The player's own line, filled in place.
    Property<std::shared_ptr<RankItemViewModel>> MyRank{this, "MyRank", std::make_shared<RankItemViewModel>()};
    /// The shown region's number, counted from 1 as players do.
    Property<int32_t> RegionNumber{this, "RegionNumber"};

    Action 开始匹配{this, "开始匹配", &视图_天梯赛::StartMatching};
    Action 停止匹配{this, "停止匹配", &视图_天梯赛::StopMatching};
    Action 购买次数{this, "购买次数", [] { NetworkFactory::Send(request::天梯赛_购买次数{}); }};
    Action 返回我的赛区{this, "返回我的赛区", &视图_天梯赛::BackToMyRegion};
    Action OnRegionChanged{this, "OnRegionChanged", &视图_天梯赛::ChangeRegion};
    /// The regions either side of the one shown.
    Action 上一赛区{this, "上一赛区", [this] { ChangeRegion(SelectedRegionId - 1); }};
    Action 下一赛区{this, "下一赛区", [this] { ChangeRegion(SelectedRegionId + 1); }};

    /// A tier's name; a value that is no tier shows as its number.
    static std::string StepNameOf(uint8_t section);

private:
    /// A battle takes the window: the page makes way for it.
    void OnBattleStart(const BattleStartMessage& message) override;
    /// After a match the ladder comes back, with the battle in its log.
    void AfterBattle() override { View->Show(); }
    void OnShowStart() override { NetworkFactory::Send(request::天梯赛_打开面板{}); }
    void StartMatching();
    void StopMatching();
    Routine Match();
    void BackToMyRegion();
    void ChangeRegion(int32_t index);
    static void OnClickBattleLog(const BattleLogItemViewModel& row);

    void On天梯赛_刷新次数(const push::天梯赛_刷新次数& push);
    void On天梯赛_我的排名(const push::天梯赛_我的排名& push);
    void On天梯赛_天梯排行(const push::天梯赛_天梯排行& push);
    void On天梯赛_战报列表(const push::天梯赛_战报列表& push);

    PushHandler counts_{this, &视图_天梯赛::On天梯赛_刷新次数};
    PushHandler own_line_{this, &视图_天梯赛::On天梯赛_我的排名};
    PushHandler ranking_{this, &视图_天梯赛::On天梯赛_天梯排行};
    PushHandler battles_{this, &视图_天梯赛::On天梯赛_战报列表};
};

}  // namespace vesk
