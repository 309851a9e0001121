// What the imperial-city war answers to a player's troops and to the faction's rally.

#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

using enum OperationEventCode;
using namespace std::chrono_literals;

ObjectId IdOf(const Value& record) {
    return record.As<ParameterTable>().value_or(ParameterTable{}).Read<ObjectId>(1);
}

TEST(SandboxImperialWar, ATroopTakesFreeGeneralsMarchesWaitsAndComesHomeWhenRecalled) {
    Sandbox sandbox;
    BareClient player(sandbox, "demo");
    player.Send(皇城争夺战_打开首页);
    EXPECT_EQ(player.Await(SubEventCode::皇城争夺战_刷新长安).Read<std::string>(2), "江东水师");
    EXPECT_FALSE(player.Await(SubEventCode::皇城争夺战_防守列表_全量刷新).Read<List>(1).empty());

    player.Send(皇城争夺战_获取可用武将);
    const List free = player.Await(SubEventCode::皇城争夺战_可用武将列表).Read<List>(1);
    ASSERT_GE(free.size(), 2u);
    const ObjectId first = IdOf(free[0]);
    const auto attack = [&](std::vector<ObjectId> generals) {
        player.Send(皇城争夺战_发起进攻, {{1, ArrayOf(generals)}});
    };
    attack({});
    EXPECT_EQ(player.AwaitToast(), "请选择至少一个武将");
    attack({first, first});
    EXPECT_EQ(player.AwaitToast(), "武将重复");

    attack({first});
    const ParameterTable troop = player.Await(SubEventCode::皇城争夺战_进攻_行军中_添加);
    EXPECT_EQ(player.Await(SubEventCode::皇城争夺战_我的部队_添加).Read<ObjectId>(1), troop.Read<ObjectId>(1));
    EXPECT_EQ(troop.Read<int32_t>(6), 1);
    EXPECT_EQ(player.AwaitToast(), "部队已出发，前往长安");
    attack({first});
    EXPECT_THAT(player.AwaitToast(), testing::EndsWith("已经出征"));
    player.Send(皇城争夺战_获取可用武将);
    EXPECT_EQ(player.Await(SubEventCode::皇城争夺战_可用武将列表).Read<List>(1).size(), free.size() - 1);

    // At the walls it waits to attack.
    sandbox.SkipTime(31s);
    EXPECT_EQ(player.Await(SubEventCode::皇城争夺战_进攻_行军中_删除).Read<ObjectId>(1), troop.Read<ObjectId>(1));
    EXPECT_EQ(player.Await(SubEventCode::皇城争夺战_进攻_等待中_添加).Read<uint8_t>(8), 3);

    // Recalled, it leaves the walls, goes home and is gone; only its owner may recall it.
    BareClient other(sandbox, "friend");
    other.Send(皇城争夺战_撤退, {{1, troop.Read<ObjectId>(1)}});
    EXPECT_EQ(other.AwaitToast(), "这不是你的部队");
    player.Send(皇城争夺战_撤退, {{1, troop.Read<ObjectId>(1)}});
    player.Await(SubEventCode::皇城争夺战_进攻_等待中_删除);
    EXPECT_EQ(player.Await(SubEventCode::皇城争夺战_我的部队_更新).Read<uint8_t>(8), 5);
    sandbox.SkipTime(11s);
    EXPECT_EQ(player.Await(SubEventCode::皇城争夺战_我的部队_删除).Read<ObjectId>(1), troop.Read<ObjectId>(1));
}

TEST(SandboxImperialWar, ARallyIsTheFactionsAndOnlyItsLeaderCancelsIt) {
    Sandbox sandbox;
    BareClient leader(sandbox, "demo");
    leader.Send(皇城争夺战_发起集结);
    EXPECT_EQ(leader.AwaitToast(), "加入帮派后才能发起集结");

    BareClient member(sandbox, "friend");
    sandbox.Call("join-faction", {{1, std::string("桃园结义")}});
    for (BareClient* client : {&leader, &member}) client->Send(皇城争夺战_打开首页);
    leader.Send(皇城争夺战_发起集结);
    const ParameterTable rally = member.Await(SubEventCode::皇城争夺战_帮派集结_全量刷新);
    EXPECT_EQ(rally.Read<ParameterTable>(1).Read<std::string>(3), Sandbox::kDemoCharacter);

    member.Send(皇城争夺战_获取可用武将);
    const List free = member.Await(SubEventCode::皇城争夺战_可用武将列表).Read<List>(1);
    ASSERT_FALSE(free.empty());
    member.Send(皇城争夺战_加入集结, {{1, ArrayOf<ObjectId>({IdOf(free[0])})}});
    const ObjectId joined = leader.Await(SubEventCode::皇城争夺战_集结行军队列_添加).Read<ObjectId>(1);
    EXPECT_EQ(member.AwaitToast(), "部队正赶往集结地");
    sandbox.SkipTime(16s);
    EXPECT_EQ(leader.Await(SubEventCode::皇城争夺战_集结目的地_添加).Read<ObjectId>(1), joined);

    member.Send(皇城争夺战_取消集结);
    EXPECT_EQ(member.AwaitToast(), "只有发起人可以取消集结");
    leader.Send(皇城争夺战_取消集结);
    member.Await(SubEventCode::皇城争夺战_帮派集结_取消集结);
    EXPECT_EQ(member.Await(SubEventCode::皇城争夺战_我的部队_删除).Read<ObjectId>(1), joined);
}

// The rally's time is up: its troops leave the rally and set out as one troop of the leader's. Hurrying it is priced
// and asked for first, and a no changes nothing.
TEST(SandboxImperialWar, ARallySetsOutAsOneTroopWhenItsTimeIsUpAndIsHurriedForAPrice) {
    Sandbox sandbox;
    BareClient leader(sandbox, "demo");
    BareClient member(sandbox, "friend");
    sandbox.Call("join-faction", {{1, std::string("桃园结义")}});
    for (BareClient* client : {&leader, &member}) client->Send(皇城争夺战_打开首页);
    leader.Send(皇城争夺战_发起集结);
    member.Await(SubEventCode::皇城争夺战_帮派集结_全量刷新);
    member.Send(皇城争夺战_获取可用武将);
    const List free = member.Await(SubEventCode::皇城争夺战_可用武将列表).Read<List>(1);
    ASSERT_FALSE(free.empty());
    member.Send(皇城争夺战_加入集结, {{1, ArrayOf<ObjectId>({IdOf(free[0])})}});
    const ObjectId joined = member.Await(SubEventCode::皇城争夺战_我的部队_添加).Read<ObjectId>(1);
    sandbox.SkipTime(16s);
    leader.Await(SubEventCode::皇城争夺战_集结目的地_添加);

    leader.Send(SLG_城内信息);  // which brings the balances
    const int64_t gold = leader.Await(SubEventCode::货币_更新).Read<int64_t>(3);
    for (const bool accepted : {false, true}) {
        leader.Send(皇城争夺战_加速集结);
        // 284 seconds left, and half of them saved: three minutes.
        EXPECT_EQ(leader.Await(EventCode::OpenConfirmPanelEvent).Read<std::string>(1),
                  "花费6元宝，让集结的剩余时间减半？");
        leader.Send(OperationCode::ConfirmOperation, {{1, accepted}});
    }
    EXPECT_EQ(leader.AwaitToast(), "已发起集结，等待帮众加入");
    EXPECT_EQ(leader.AwaitToast(), "集结已加速");
    // Balances come with other news too: the first that differs is the charge.
    int64_t charged = gold;
    while (charged == gold) charged = leader.Await(SubEventCode::货币_更新).Read<int64_t>(3);
    EXPECT_EQ(charged, gold - 6);
    // The first refresh came as the rally was started.
    leader.Await(SubEventCode::皇城争夺战_帮派集结_全量刷新);
    EXPECT_EQ(leader.Await(SubEventCode::皇城争夺战_帮派集结_全量刷新).Read<ParameterTable>(1).Read<int32_t>(7), 142);

    sandbox.SkipTime(143s);
    member.Await(SubEventCode::皇城争夺战_帮派集结_取消集结);
    EXPECT_EQ(member.Await(SubEventCode::皇城争夺战_我的部队_删除).Read<ObjectId>(1), joined);
    ParameterTable group = member.Await(SubEventCode::皇城争夺战_进攻_行军中_添加);
    while (!group.Read<bool>(5)) group = member.Await(SubEventCode::皇城争夺战_进攻_行军中_添加);  // not the residents'
    EXPECT_EQ(group.Read<std::string>(3), Sandbox::kDemoCharacter);
    EXPECT_TRUE(group.Read<bool>(5));
    EXPECT_EQ(group.Read<int32_t>(6), 1);
    EXPECT_EQ(leader.Await(SubEventCode::皇城争夺战_我的部队_添加).Read<ObjectId>(1), group.Read<ObjectId>(1));
    EXPECT_EQ(member.AwaitToast(), "部队正赶往集结地");
    EXPECT_EQ(member.AwaitToast(), "集结部队出发，前往长安");
}

// At the walls: the troop that waited joins the attack, and each minute's round thins both sides, one general a
// trade, until a troop is beaten and the holders send another.
TEST(SandboxImperialWar, TheAttackAndTheDefenceChangeRoundByRound) {
    Sandbox sandbox;
    BareClient player(sandbox, "demo");
    player.Send(皇城争夺战_打开首页);
    const List defenders = player.Await(SubEventCode::皇城争夺战_防守列表_全量刷新).Read<List>(1);
    ASSERT_EQ(defenders.size(), 3u);
    sandbox.SkipTime(21s);
    const ObjectId waited = player.Await(SubEventCode::皇城争夺战_进攻_等待中_删除).Read<ObjectId>(1);
    EXPECT_EQ(player.Await(SubEventCode::皇城争夺战_进攻_进攻中_添加).Read<ObjectId>(1), waited);

    // Three attackers against the first defender, who had three generals.
    sandbox.SkipTime(40s);
    const ParameterTable hurt = player.Await(SubEventCode::皇城争夺战_进攻_进攻中_更新);
    EXPECT_EQ(hurt.Read<int32_t>(6), 2);
    EXPECT_EQ(player.Await(SubEventCode::皇城争夺战_防守列表_更新).Read<int32_t>(6), 2);
    EXPECT_EQ(player.Await(SubEventCode::皇城争夺战_防守列表_删除).Read<ObjectId>(1), IdOf(defenders[0]));

    // The attacker that came with two generals is beaten; the holders, down to one troop, send another.
    sandbox.SkipTime(60s);
    player.Await(SubEventCode::皇城争夺战_进攻_进攻中_删除);
    EXPECT_EQ(player.Await(SubEventCode::皇城争夺战_防守列表_添加).Read<std::string>(4), "江东水师");
}

}  // namespace
}  // namespace vesk::test
