#include "engine/platform/preferences.h"
#include "tests/support/journey/journey.h"
#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

using namespace std::chrono_literals;

// Marches on the player's castle: the attacked queue beside the region grid lists them while they come, and the
// battle where they arrive is reported.
struct LandAttacks : Journey {
    void OpenRegion() {
        Tap("征战");
        Tap("开疆拓土");
        See("城内");
        Tap("城外");
        See("我的城堡");
    }
    /// The report list is open; the defence's report comes when the battle ends, won or lost.
    void AwaitDefenceReport() {
        while (!Sees("防守胜利") && !Sees("防守失败")) Pass(0.2f);
    }
};
VESK_IN_BOTH_ORIENTATIONS(LandAttacks);

TEST_P(LandAttacks, AnotherPlayersAttacksComeIntoTheFactionsQueueAndThePlayersOwnAndTheBattleIntoTheReports) {
    EnterWorld();
    BareClient other(sandbox, "friend");
    BareClient mate(sandbox, "heroes");
    for (const char* member : {Sandbox::kDemoCharacter, "燕归来"})
        sandbox.Call("join-faction", {{1, std::string("桃园结义")}}, member);
    const List generals = sandbox.Call("general-ids", {}, Sandbox::kFriendCharacter).Read<List>(1);
    ASSERT_GE(generals.size(), 2u);
    // The other player sends a general of its own and 500 soldiers against someone's castle.
    const auto attack = [&](const std::string& defender, const Value& general) {
        const ParameterTable home = sandbox.Call("land-castle", {}, defender);
        other.Send(OperationEventCode::SLG_出征, {{1, LandVector(home.Read<int16_t>(1), home.Read<int16_t>(2))},
                                                  {2, uint8_t{2}},
                                                  {3, ArrayOf<ObjectId>({general.As<ObjectId>().value()})},
                                                  {4, int32_t{500}}});
        return other.Await(SubEventCode::SLG_出征队列_增加).Read<int32_t>(4);
    };
    OpenRegion();
    Tap("帮派");
    See("帮派安然无恙");
    attack("燕归来", generals[0]);
    See("攻击 途中");
    See("帮派 1");
    Picture("land_faction_attacked_queue");

    Tap("个人");
    See("没有来犯的敌军");
    const int32_t seconds = attack(Sandbox::kDemoCharacter, generals[1]);
    See("攻击 途中");
    See("个人 1");
    See("帮派 2");
    Picture("land_attacked_queue");

    sandbox.SkipTime(std::chrono::seconds(seconds + 1));
    See("攻击 进行中");
    Tap("战报");
    sandbox.SkipTime(6s);
    AwaitDefenceReport();
    SeeNo("个人 1");
    Picture("land_defence_report");
}

TEST_P(LandAttacks, RobotsSentFromTheGameMastersPanelMarchOnTheCastle) {
    Preferences::SetInt("AdminModel", 1);
    EnterWorld("admin");
    const int32_t number = sandbox.Find("太史令").number;
    Tap("更多");
    Tap("管理");
    See("管理员面板");
    Type("player number", std::to_string(number));
    Type("sub-operation", "3632");
    Tap("发送子请求");
    See("黄巾贼正向太史令的城堡进发");
    Tap("close");
    Tap("close");  // the drawer that the panel was opened from

    OpenRegion();
    Tap("个人 1");
    See("攻击 途中");
    sandbox.SkipTime(121s);
    See("攻击 进行中");
    Tap("战报");
    sandbox.SkipTime(6s);
    AwaitDefenceReport();
}

}  // namespace
}  // namespace vesk::test
