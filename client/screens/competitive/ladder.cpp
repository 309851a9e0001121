/*
 * Drives the ladder page: matchmaking with a short wait, browsing regions, and the lists that the
 * server pushes. Regions count from 0 in the properties and from 1 in the messages, so requests
 * add 1 and the ranking push subtracts it. Changing the region only sends a request; the shown
 * region moves when the ranking arrives, so the number and the list change together. Replays are
 * requested from the battle log.
 */
#include "client/screens/competitive/ladder.h"

#include "client/battle/flow/replay.h"
#include "client/ui/framework/navigation.h"
#include "client/ui/framework/nodes.h"
#include "engine/core/random.h"
#include "foundation/text/format.h"
#include "foundation/text/rich_text.h"

namespace vesk {

namespace {

/// The tier whose first three are crowned.
constexpr uint8_t kTopTier = 4;
constexpr int32_t kCrowned = 3;

}  // namespace

std::string 视图_天梯赛::StepNameOf(uint8_t section) {
    return EnumName(static_cast<SectionEnum>(section));
}

// Serves both the ranking and the player's own line. The caller passes the tier's name because the
// two name the top tier differently.
void 视图_天梯赛::RankItemViewModel::Show(const HighLadderRaceEntityContract& line, std::string step) {
    Rank = line.rank;
    Score = line.score;
    ShowPlace(line.rank);
    ShowName(line.actorName);
    ServerName = ShownText(line.serverName, kLongestShownName);
    StepName = std::move(step);
}

void 视图_天梯赛::StartMatching() {
    // A second press during the wait is ignored, so just one request goes out.
    if (Matching) return;
    StartRoutine(Match());
    LogDebug("SelectedRegionId is {0}", *SelectedRegionId);
}

Routine 视图_天梯赛::Match() {
    Matching = true;
    // The request waits for a random number of seconds, and until then StopMatching can still
    // prevent it.
    co_await Seconds(static_cast<float>(Random::Range(1, 6)));
    NetworkFactory::Send(request::天梯赛_匹配{});
    Matching = false;
}

// A stopped routine never reaches its last line, so Matching has to be cleared here or
// StartMatching would refuse from then on.
void 视图_天梯赛::StopMatching() {
    StopAllRoutines();
    Matching = false;
}

void 视图_天梯赛::BackToMyRegion() {
    LogDebug("返回我的赛区:{0}", *MyRegionId);
    NetworkFactory::Send(request::天梯赛_查看大区排名{.Region = static_cast<uint8_t>(MyRegionId + 1)});
}

void 视图_天梯赛::ChangeRegion(int32_t index) {
    LogDebug("-------------- OnRegionChanged {0},{1},{2}", index, *SelectedRegionId, *MyRegionId);
    IsSameRegion = index == MyRegionId;
    // The region already on show needs no new request.
    if (index == SelectedRegionId) return;
    // A region is a byte on the wire: there is none below the first or past the last.
    if (index < 0 || index > 254) return;
    // The last index let through, 254, becomes 255, the largest byte; 255 would wrap round to 0.
    NetworkFactory::Send(request::天梯赛_查看大区排名{.Region = static_cast<uint8_t>(index + 1)});
}

void 视图_天梯赛::On天梯赛_刷新次数(const push::天梯赛_刷新次数& push) {
    RemainAmount = push.RemainAmount;
    RemainBuyAmount = push.RemainBuyAmount;
    RemainBuyLimitAmount = push.RemainBuyLimitAmount;
}

void 视图_天梯赛::On天梯赛_我的排名(const push::天梯赛_我的排名& push) {
    LogDebug("On天梯赛_我的排名 ---- 收到了 {0}", push.score);
    // The own line names its tier even at the top.
    (*MyRank)->Show(push, StepNameOf(push.sectionId));
}

void 视图_天梯赛::On天梯赛_天梯排行(const push::天梯赛_天梯排行& push) {
    RankList.Rebuild([&] {
        for (const HighLadderRaceEntityContract& line : push.Lines) {
            // Tier 4 with rank 3 is crowned; tier 4 with rank 4, or tier 3 with rank 1, gets the
            // plain tier name.
            const bool crowned = line.sectionId == kTopTier && line.rank <= kCrowned;
            RankList.Emplace()->Show(line, crowned ? "无敌爸爸" : StepNameOf(line.sectionId));
        }
    });
    LogDebug("-------------- On天梯赛_天梯排行 {0},{1}", push.ShownRegion - 1, push.OwnRegion - 1);
    MyRegionId = push.OwnRegion - 1;
    SelectedRegionId = push.ShownRegion - 1;
    RegionNumber = push.ShownRegion;
    // Worked out again from the pushed regions, since the player may have been moved to a region
    // without tapping.
    IsSameRegion = SelectedRegionId == MyRegionId;
}

void 视图_天梯赛::On天梯赛_战报列表(const push::天梯赛_战报列表& push) {
    BattleLogList.Rebuild([&] {
        for (const HighLadderBattleLogContract& battle : push.Battles) {
            const auto row = BattleLogList.Emplace();
            row->Level = battle.Level;
            row->Stage = battle.Stage;
            row->StepName = StepNameOf(ToNumber(battle.Section));
            row->CreatedAt = battle.CreatedAt;
            row->PlayerName = ShownText(battle.PlayerName, kLongestShownName);
            row->ServerName = ShownText(battle.ServerName, kLongestShownName);
            row->BattleId = battle.BattleId;
            row->IsWin = battle.IsWin;
            // Built from the row's PlayerName, which must be set first; Detail needs StepName in
            // the same way.
            row->Title = Literal(Format("{0}  {1}", battle.IsWin ? "胜" : "负", *row->PlayerName));
            row->Detail = Literal(Format("{0}  {1}", battle.CreatedAt.ToString("MM-dd HH:mm"), *row->StepName));
            // Refers to the row in the list, as the local handle ends with the loop turn.
            row->ClickCommand = [&row = *row] { OnClickBattleLog(row); };
        }
    });
}

void 视图_天梯赛::OnClickBattleLog(const BattleLogItemViewModel& row) {
    RequestReplay(row.BattleId);
}

void 视图_天梯赛::OnBattleStart(const BattleStartMessage& message) {
    BaseViewModel::OnBattleStart(message);
    // The page steps aside and keeps its place: leaving it would bring back what it was opened from.
    if (IsVisible()) View->Hide(/*instant=*/true);
}

}  // namespace vesk
