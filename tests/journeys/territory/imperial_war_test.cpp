/*
 * Plays the war for the imperial city from the player's side: a march, a rally, a battle report
 * and a palace challenge. Taps go through the real screens, AwaitRequest confirms that a tap
 * reached the server, and See confirms what came back. Sandbox calls arrange what a single player
 * cannot bring about, such as a battle at the walls. The second player is a BareClient, which
 * sends operations without any screen, and what it does must show up on the first player's.
 */
#include "tests/support/journey/journey.h"
#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

struct ImperialWar : Journey {
    // Returns once the opening request is sent, which may be before the answer is drawn, so
    // callers go on with a step that waits for its text.
    void OpenWar() {
        Tap("征战");
        Tap("皇城争夺战");
        AwaitRequest(OperationEventCode::皇城争夺战_打开首页);
    }
};
VESK_IN_BOTH_ORIENTATIONS(ImperialWar);

TEST_P(ImperialWar, SeesTheHoldersAttacksSpeedsUpAndRecalls) {
    EnterWorld();
    // The name is asked of the server because it is the label to tap in the picker and to find
    // again in the troop's details.
    const std::string general = sandbox.Call("show-first-general", {}, Sandbox::kDemoCharacter).Read<std::string>(2);
    OpenWar();
    See("守城帮派：江东水师");
    See("虎豹骑");
    See("占领中");
    Picture("imperial_city");

    Tap("战场");
    See("帮派尚未发起集结");
    Tap("进攻中");
    See("虎豹骑");
    Tap("行军中");
    See("桃园结义");
    Picture("imperial_field");

    Tap("发起进攻");
    AwaitRequest(OperationEventCode::皇城争夺战_获取可用武将);
    Tap(general);
    Picture("imperial_picker");
    Tap("确认出征");
    AwaitRequest(OperationEventCode::皇城争夺战_发起进攻);
    See("部队已出发，前往长安");
    See(Sandbox::kDemoCharacter);  // among the marching troops

    Tap("我的");
    AwaitRequest(OperationEventCode::皇城争夺战_打开我的武将);
    See("行军途中");
    Picture("imperial_mine");
    TapBeside(Sandbox::kDemoCharacter, "加速");
    AwaitRequest(OperationEventCode::皇城争夺战_加速军队);
    See("部队已加速");
    Tap(Sandbox::kDemoCharacter);
    AwaitRequest(OperationEventCode::皇城争夺战_队伍详情);
    See(Format("{0} 的部队", Sandbox::kDemoCharacter));
    See(general);
    Picture("imperial_troop");
    Press(Key::Escape);
    // The troop must still be under way after the speed-up: its state turns from "行军途中" to "返回途中".
    TapBeside(Sandbox::kDemoCharacter, "撤退");
    AwaitRequest(OperationEventCode::皇城争夺战_撤退);
    See("部队正在撤回");
    See("返回途中");
    Press(Key::Escape);
    // Leaving is reported to the server too, as the counterpart of the opening request in OpenWar.
    AwaitRequest(OperationEventCode::皇城争夺战_关闭首页);
    SeeNo("我的部队");
}

TEST_P(ImperialWar, StartsARallyThatAnotherPlayerJoinsAndReplaysAReport) {
    EnterWorld();
    // Connected before the faction call below, which names no character and is meant for both
    // players.
    BareClient other(sandbox, "friend");
    sandbox.Call("join-faction", {{1, std::string("桃园结义")}});  // both of them
    OpenWar();
    Tap("战场");
    Tap("发起集结");
    AwaitRequest(OperationEventCode::皇城争夺战_发起集结);
    See(Format("帮派集结：{0} 发起", Sandbox::kDemoCharacter));

    // The other player opens the war, takes a free general and joins.
    other.Send(OperationEventCode::皇城争夺战_打开首页);
    other.Send(OperationEventCode::皇城争夺战_获取可用武将);
    const List free = other.Await(SubEventCode::皇城争夺战_可用武将列表).Read<List>(1);
    ASSERT_FALSE(free.empty());
    // Each entry is a table with the general's id under key 1. The join request takes an array of
    // ids, even for a single general.
    const ObjectId chosen = free.front().As<ParameterTable>().value_or(ParameterTable{}).Read<ObjectId>(1);
    other.Send(OperationEventCode::皇城争夺战_加入集结, {{1, ArrayOf<ObjectId>({chosen})}});
    // Nothing is tapped here in between: the friend's arrival has to reach this screen from the
    // server.
    See(Sandbox::kFriendCharacter);
    See("集结途中");
    Picture("imperial_rally");
    Tap("加速集结");
    AwaitRequest(OperationEventCode::皇城争夺战_加速集结);
    See("让集结的剩余时间减半");  // the price, asked first
    Tap("确定");
    See("集结已加速");

    // A battle at the walls is reported, and seen again.
    sandbox.Call("imperial-battle");
    Tap("战报");
    AwaitRequest(OperationEventCode::皇城争夺战_打开战报);
    See("红方  虎豹骑");
    Picture("imperial_reports");
    Tap("回放");
    AwaitRequest(OperationEventCode::战斗_战斗录像);
    Tap("退出录像");
    // Leaving the replay must lead back to the list of reports it was started from.
    See("红方  虎豹骑");
}

TEST_P(ImperialWar, TheServerOpensThePalaceChallenge) {
    EnterWorld();
    // The dialog takes a player's number, not a name. The final message names the friend, which
    // shows that the number led to the right player.
    const int32_t rival = sandbox.Find(Sandbox::kFriendCharacter).number;
    sandbox.Call("palace-challenge", {}, Sandbox::kDemoCharacter);
    See("皇宫挑战");
    Type("玩家编号", std::to_string(rival));
    Type("金币", "500");
    Picture("palace_challenge");
    Tap("发起挑战");
    // Both fields are typed as text but must travel as 32-bit integers, the rival under key 1 and
    // the stake of 500 under key 2.
    EXPECT_EQ(AwaitRequest(OperationEventCode::发起皇宫挑战), (ParameterTable{{1, rival}, {2, int32_t{500}}}));
    See(Format("已向{0}的皇宫发起挑战，押上500金币", Sandbox::kFriendCharacter));
}

}  // namespace
}  // namespace vesk::test
