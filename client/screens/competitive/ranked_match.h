#pragma once

#include "client/screens/competitive/ranking_row.h"
#include "client/ui/screen.h"
#include "shared/protocol/messages/leagues.h"

namespace vesk {

/// The ranked match: the season's challengers, the player's rank and score, and a challenge that the server fights.
/// After the battle the page opens again, with the ranks that it made.
class 视图_排位赛 final : public BaseViewModel<视图_排位赛> {
public:
    struct LeagueEntityItemViewModel : RankingRow {
        ObjectId LeagueMemberId;
        ObjectId ActorId;
        Property<int16_t> Score{this, "Score"};
        Property<std::string> ActorName{this, "ActorName"};
        Property<int16_t> Season{this, "Season"};
        Property<int16_t> Rank{this, "Rank"};
        Property<std::string> FactionName{this, "FactionName"};
        Property<int32_t> Level{this, "Level"};
        /// The player's own place, which it does not challenge.
        Property<bool> Mine{this, "Mine"};
        Command ChallengeCommand{this, "ChallengeCommand"};
    };

    Property<int32_t> RemainCount{this, "RemainCount"};
    Property<int32_t> MyRank{this, "MyRank"};
    Property<int16_t> MyScore{this, "MyScore"};
    ObservableList<LeagueEntityItemViewModel> LeagueEntityList{this, "LeagueEntityList"};
    /// A developer's control: it only logs.
    Command TestCommand{this, "TestCommand"};

    static void 测试打开面板() { NetworkFactory::Send(request::新联赛_排位赛_打开面板{}); }

private:
    /// A battle takes the window: the page makes way for it.
    void OnBattleStart(const BattleStartMessage& message) override;
    void OnStart() override;
    void OnShowStart() override;
    void OnHideStart() override { NetworkFactory::Send(request::新联赛_排位赛_关闭面板{}); }
    void AfterBattle() override;
    void On新联赛_挑战赛_参赛列表(const push::新联赛_挑战赛_参赛列表& push);
    static void OnClickLeagueChallenge(const LeagueEntityItemViewModel& row);

    PushHandler list_{this, &视图_排位赛::On新联赛_挑战赛_参赛列表};
};

}  // namespace vesk
