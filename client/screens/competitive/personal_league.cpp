/*
 * Runs the personal league page from a page push, a one-second countdown and menu codes sent to
 * the league's activity. Starting finds that activity's id by its name, and the menu requests
 * depend on it: without a match none is sent. The push overwrites the remaining seconds, which the
 * countdown then lowers locally until the next push.
 */
#include "client/screens/competitive/personal_league.h"

#include "client/screens/competitive/leaderboard.h"
#include "foundation/text/format.h"
#include "shared/meta/rows/activities.h"
#include "shared/meta/tables.h"
#include "shared/protocol/messages/prompts.h"

namespace vesk {

namespace {

constexpr std::string_view kActivityName = "个人联赛";

}  // namespace

// Hours aren't wrapped into days: 3661 gives 01:01:01 and 90000 gives 25:00:00.
std::string 视图_个人联赛::RemainText(int32_t seconds) {
    return Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void 视图_个人联赛::OnStart() {
    StartRoutine(Countdown());
    for (const auto& activity : MetaTable<ActivityObject>::ItemList()) {
        if (activity->Name == kActivityName) {
            activity_ = activity->Id;
            break;
        }
    }
    // The flag is read at the click, so the same command starts matching or, while the last push
    // says it runs, sends the closing code.
    MatchCommand = [this] { Menu(Matching ? kClosed : kStartMatching); };
    CancelCommand = [this] {
        if (activity_) NetworkFactory::InvokeActivityMenu(*activity_, kClosed);
    };
}

void 视图_个人联赛::Menu(uint8_t code) const {
    // Without the league's activity there is nothing to ask for.
    if (activity_) NetworkFactory::Send(request::点击菜单{.ActivityTypeId = *activity_, .Code = code});
}

void 视图_个人联赛::ShowRanking() {
    视图_排行榜::Show(视图_排行榜::RankTypeCode::个人联赛榜);
}

void 视图_个人联赛::On个人联赛_页面数据(const push::个人联赛_页面数据& push) {
    LogDebug("On个人联赛_页面数据 {0}", push.RemainSeconds);
    TodayAmount = push.TodayAmount;
    remain_seconds_ = push.RemainSeconds;
    EndDate = push.EndDate.ToString("yyyy年MM月dd日HH:mm:ss");
    Matching = push.Matching;
    Rank = push.Rank;
    Score = push.Score;
    RankItemList.Rebuild([&] {
        for (const LeagueRankRow& line : push.Ranking) {
            const auto row = RankItemList.Emplace();
            row->Rank = line.Rank;
            row->Score = line.Score;
            row->ShowPlace(line.Rank);
            row->ShowName(line.PlayerName);
        }
    });
}

Routine 视图_个人联赛::Countdown() {
    for (;;) {
        co_await Seconds(1);
        // With 1 second left, this tick shows 00:00:00 and only the next one the not-started text.
        if (remain_seconds_ <= 0) {
            RemainString = "未开始";
        } else {
            --remain_seconds_;
            RemainString = RemainText(remain_seconds_);
        }
    }
}

}  // namespace vesk
