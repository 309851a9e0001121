#pragma once

#include "client/screens/competitive/ranking_row.h"
#include "client/ui/screen.h"
#include "shared/protocol/messages/leagues.h"

namespace vesk {

/// The personal league: today's count, a countdown, the end date, the player's rank and score, the league table, and
/// matching, all through the activity menu of the league's activity.
class 视图_个人联赛 final : public BaseViewModel<视图_个人联赛> {
public:
    struct RankItemViewModel : RankingRow {
        Property<uint8_t> Rank{this, "Rank"};
        Property<int32_t> Score{this, "Score"};
    };

    Property<uint8_t> TodayAmount{this, "TodayAmount"};
    Property<uint8_t> Rank{this, "Rank"};
    Property<int32_t> Score{this, "Score"};
    Property<bool> Matching{this, "Matching"};
    Property<std::string> EndDate{this, "EndDate"};
    Property<std::string> RemainString{this, "RemainString"};
    ObservableList<RankItemViewModel> RankItemList{this, "RankItemList"};
    Command MatchCommand{this, "MatchCommand"};
    Command CancelCommand{this, "CancelCommand"};
    Action 查看排名{this, "查看排名", &视图_个人联赛::ShowRanking};

    /// The countdown's text for the seconds that are left.
    static std::string RemainText(int32_t seconds);

private:
    static constexpr uint8_t kOpened = 104, kClosed = 103, kStartMatching = 102;

    void OnStart() override;
    void OnShowStart() override { Menu(kOpened); }
    void OnHideStart() override { Menu(kClosed); }
    void OnDestroyed() override { StopAllRoutines(); }
    void On个人联赛_页面数据(const push::个人联赛_页面数据& push);
    void Menu(uint8_t code) const;
    static void ShowRanking();
    Routine Countdown();

    std::optional<uint8_t> activity_;
    int16_t remain_seconds_ = 0;
    PushHandler page_{this, &视图_个人联赛::On个人联赛_页面数据};
};

}  // namespace vesk
