/*
 * Keeps the ranked page in step with the server: showing it asks for the panel, a push refills the
 * player's figures and the challenger rows, and a row's command sends that challenger's member id.
 * A battle start hides a visible page, and the battle's end shows it again if its node is still
 * there. No rank is worked out here; the push brings them.
 */
#include "client/screens/competitive/ranked_match.h"

#include "client/ui/framework/navigation.h"
#include "client/ui/framework/nodes.h"
#include "foundation/text/rich_text.h"

namespace vesk {

void 视图_排位赛::OnStart() {
    LogDebug("OnStart");
    TestCommand = [] { LogDebug("点击了测试按钮"); };
}

void 视图_排位赛::OnShowStart() {
    LogDebug("告诉页面打开了");
    NetworkFactory::Send(request::新联赛_排位赛_打开面板{});
}

void 视图_排位赛::AfterBattle() {
    LogDebug("恢复排位赛界面");
    // Its node is still the active one, which opening it again would leave as it is.
    if (GraphNodeLoader::HasNode(nodes::排位赛)) View->Show();
}

void 视图_排位赛::On新联赛_挑战赛_参赛列表(const push::新联赛_挑战赛_参赛列表& push) {
    LogDebug("On新联赛_挑战赛_参赛列表");
    LogDebug("key={0},v={1}", 1, push.Challengers.size());
    // Count, rank and score are optional: one that the push leaves out keeps its last value.
    if (push.RemainCount) {
        LogDebug("key={0},v={1}", 2, *push.RemainCount);
        RemainCount = *push.RemainCount;
    }
    if (push.MyRank) {
        LogDebug("key={0},v={1}", 3, *push.MyRank);
        MyRank = *push.MyRank;
    }
    if (push.MyScore) {
        LogDebug("key={0},v={1}", 4, *push.MyScore);
        MyScore = *push.MyScore;
    }
    LeagueEntityList.Rebuild([&] {
        for (const LeagueEntityRow& line : push.Challengers) {
            const auto row = LeagueEntityList.Emplace();
            row->LeagueMemberId = line.LeagueMemberId;
            row->Score = line.Score;
            row->ActorId = line.ActorId;
            row->ActorName = ShownText(line.ActorName, kLongestShownName);
            row->Season = line.Season;
            row->Rank = line.Rank;
            row->FactionName = ShownText(line.FactionName, kLongestShownName);
            row->Level = line.Level;
            // The rank must be taken from the push before the rows compare with it. The test for a
            // place above 0 keeps unplaced rows from matching a player whose own rank is 0.
            row->Mine = line.Rank > 0 && line.Rank == *MyRank;
            row->ShowPlace(line.Rank);
            row->ShowName(line.ActorName);
            // The command belongs to the row it refers to, so the reference holds as long as the
            // row isn't moved.
            row->ChallengeCommand = [&row = *row] { OnClickLeagueChallenge(row); };
            LogDebug("{0},{1},{2},{3},{4},{5},{6}", line.Score, line.Rank, line.Season, line.ActorId, line.ActorName,
                     line.Level, line.LeagueMemberId);
        }
    });
}

void 视图_排位赛::OnClickLeagueChallenge(const LeagueEntityItemViewModel& row) {
    LogDebug("你点击了{0}", row.Score);
    NetworkFactory::Send(request::新联赛_排位赛_挑战开始{.LeagueMemberId = row.LeagueMemberId});
}

void 视图_排位赛::OnBattleStart(const BattleStartMessage& message) {
    BaseViewModel::OnBattleStart(message);
    // The page steps aside and keeps its place: leaving it would bring back what it was opened from.
    if (IsVisible()) View->Hide(/*instant=*/true);
}

}  // namespace vesk
