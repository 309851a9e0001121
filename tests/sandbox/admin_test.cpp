// The game master's commands, as a client hears of them.

#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

struct Counts {
    int32_t total, online, offline;
    bool operator==(const Counts&) const = default;
};

Counts AskCounts(BareClient& admin) {
    admin.Send(OperationEventCode::管理员_获取在线人数);
    const ParameterTable push = admin.Await(SubEventCode::管理员_获取在线人数);
    return {push.Read<int32_t>(1), push.Read<int32_t>(2), push.Read<int32_t>(3)};
}

TEST(SandboxAdmin, ARobotPutOfflineOrOnlineCountsAsTheRobotTabShowsIt) {
    Sandbox sandbox;
    BareClient admin{sandbox, "admin"};
    admin.Send(OperationEventCode::管理员_机器人列表);
    const List robots = admin.Await(SubEventCode::管理员_机器人列表).Read<List>(1);
    ASSERT_FALSE(robots.empty());
    const auto robot = robots.front().As<ParameterTable>().value();
    ASSERT_TRUE(robot.Read<bool>(6));

    const Counts before = AskCounts(admin);
    EXPECT_EQ(before.total, before.online + before.offline);
    admin.Send(OperationEventCode::管理员_机器人下线, {{1, robot.Read<ObjectId>(1)}});
    const List after_list = admin.Await(SubEventCode::管理员_机器人列表).Read<List>(1);
    EXPECT_FALSE(after_list.front().As<ParameterTable>()->Read<bool>(6));
    EXPECT_EQ(AskCounts(admin), (Counts{before.total, before.online - 1, before.offline + 1}));

    admin.Send(OperationEventCode::管理员_创建机器人, {{1, std::string("铁甲")}, {2, uint8_t{1}}});
    admin.Await(SubEventCode::管理员_机器人列表);
    EXPECT_EQ(AskCounts(admin), (Counts{before.total + 1, before.online, before.offline + 1}));
}

}  // namespace
}  // namespace vesk::test
