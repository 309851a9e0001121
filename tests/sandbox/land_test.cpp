// The strategic map, as a player hears of it.

#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

using enum OperationEventCode;

TEST(SandboxLand, TheCastleBringsItsStockAndQueuesAndAMarchRunsItsCourse) {
    const TemporaryDirectory data;
    Sandbox sandbox(data.Path());
    BareClient demo(sandbox, "demo");
    demo.Send(SLG_城内信息);
    const ParameterTable castle = demo.Await(SubEventCode::SLG_城内信息);
    EXPECT_EQ(castle.Rows(2).size(), 4u);
    EXPECT_TRUE(demo.Await(SubEventCode::SLG_队列_全量刷新).Rows(1).empty());
    // The balances came before the queues, after a round of them from the first purse of the new character.
    demo.Send(货币_更新);
    int32_t grain = 0;
    for (int i = 0; i < 30 && grain != 12000; ++i) grain = demo.Await(SubEventCode::货币_更新).Read<int32_t>(8);
    EXPECT_EQ(grain, 12000);

    // Out, gathering, home: each leg an update, then the row goes and the grain comes.
    const int32_t seconds =
        sandbox.Call("land-march", {{1, uint8_t{0}}, {2, int16_t{60}}, {3, int16_t{10}}}).Get<int32_t>(1).value_or(0);
    const ParameterTable added = demo.Await(SubEventCode::SLG_出征队列_增加);
    EXPECT_EQ(added.Read<int32_t>(4), seconds);
    sandbox.Call("skip-time", {{1, int64_t{seconds} * 1000 + 1000}});
    EXPECT_EQ(demo.Await(SubEventCode::SLG_出征队列_更新).Read<uint8_t>(3), 1);  // 进行中
    sandbox.Call("skip-time", {{1, int64_t{21'000}}});
    EXPECT_EQ(demo.Await(SubEventCode::SLG_出征队列_更新).Read<uint8_t>(3), 2);  // 返回
    sandbox.Call("skip-time", {{1, int64_t{seconds} * 1000 + 1000}});
    EXPECT_EQ(demo.Await(SubEventCode::SLG_出征队列_删除).Read<ObjectId>(1), added.Read<ObjectId>(1));
}

TEST(SandboxLand, OnlyTheKingGivesPosts) {
    const TemporaryDirectory data;
    Sandbox sandbox(data.Path());
    BareClient demo(sandbox, "demo");
    demo.Send(攻城战_分配官职_人员列表, {{1, uint8_t{1}}});
    const auto candidates = demo.Await(SubEventCode::攻城战_分配官职_人员列表).Rows(1);
    ASSERT_FALSE(candidates.empty());
    const ObjectId chosen = candidates.front().Read<ObjectId>(1);
    demo.Send(攻城战_分配官职_确认分配, {{1, chosen}, {2, uint8_t{3}}});
    EXPECT_EQ(demo.AwaitToast(), "只有国王才能分配官职");

    sandbox.Call("crown");
    demo.Send(攻城战_分配官职_确认分配, {{1, chosen}, {2, uint8_t{1}}});  // the throne is no post to give
    EXPECT_EQ(demo.AwaitToast(), "没有这个官职");
    demo.Send(攻城战_分配官职_确认分配, {{1, chosen}, {2, uint8_t{3}}});
    EXPECT_EQ(demo.AwaitToast(), candidates.front().Read<std::string>(2) + "已被任命为大将军");
    bool held = false;
    for (const ParameterTable& post : demo.Await(SubEventCode::攻城战_王城信息).Rows(1)) {
        held |= post.Read<uint8_t>(7) == 3 && post.Read<ObjectId>(2) == chosen;
    }
    EXPECT_TRUE(held);
}

}  // namespace
}  // namespace vesk::test
