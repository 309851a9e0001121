/*
 * Fills places in one team, empties one again, then switches to a second team and back to show
 * that neither team's generals appear in the other.
 */
#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

using GeneralTeams = Journey;
VESK_IN_BOTH_ORIENTATIONS(GeneralTeams);

TEST_P(GeneralTeams, PutsAGeneralIntoATeamTakesHimOffAndSwitchesTeams) {
    EnterWorld();
    Tap("更多");
    Tap("布阵");
    See("主角");
    Tap("主角");
    See("主角位置不可替换");

    Tap("前排3");
    Tap("诸葛亮");
    See("诸葛亮 36级");
    Tap("前排1");
    Tap("关羽");
    See("关羽 36级");
    Picture("generals_teams");

    // Tapping a general who already stands in the team takes him off.
    Tap("诸葛亮 36级");
    SeeNo("诸葛亮 36级");

    Tap("排位赛");
    SeeNo("主角");
    SeeNo("关羽 36级");
    Tap("后排3");
    Tap("孙尚香");
    See("孙尚香 36级");
    Picture("generals_teams_ranked");

    // Each team keeps its own positions.
    Tap("队伍一");
    See("关羽 36级");
    See("主角");
}

}  // namespace
}  // namespace vesk::test
