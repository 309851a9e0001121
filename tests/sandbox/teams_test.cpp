// Teams, titles and the bell, as the clients of several players hear of them.

#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

using enum OperationEventCode;

// Three players share one sandbox, which is declared first because the clients and the ids are
// made from it.
class SandboxTeams : public testing::Test {
protected:
    /// The members' ids of the first team push that `client` gets with this leader and size.
    static std::vector<ObjectId> Team(BareClient& client, const ObjectId& leader, size_t members) {
        // Pushes for earlier states of the team are passed over. The leader alone would not do, as
        // the team of two and the team of three have the same one. The ids keep the order of the
        // push, which lets the tests check who comes next.
        for (;;) {
            const ParameterTable team = client.Await(SubEventCode::队伍_全队信息);
            std::vector<ObjectId> ids;
            for (const Value& member : team.Read<List>(3))
                ids.push_back(member.As<ParameterTable>()->Read<ObjectId>(1));
            if (team.Read<ObjectId>(1) == leader && ids.size() == members) return ids;
        }
    }
    static void AcceptInvitation(BareClient& client) {
        // The answer names no invitation, so the question must have arrived before it is sent.
        client.Await(EventCode::OpenConfirmPanelEvent);
        client.Send(OperationCode::ConfirmOperation, {{1, true}});
    }

    Sandbox sandbox;
    BareClient demo{sandbox, "demo"}, other{sandbox, "friend"}, admin{sandbox, "admin"};
    const ObjectId demo_id = sandbox.Find().id, other_id = sandbox.Find(Sandbox::kFriendCharacter).id,
                   admin_id = sandbox.Find("太史令").id;
};

TEST_F(SandboxTeams, ATeamTakesThreeAndOnlyItsLeaderRulesIt) {
    demo.Send(队伍_创建);
    demo.Send(队伍_邀请, {{1, other_id}});
    AcceptInvitation(other);
    // Invited only after `other` has accepted, which fixes the order of joining that the checks
    // below and the passing of the lead rely on.
    demo.Send(队伍_邀请, {{1, admin_id}});
    AcceptInvitation(admin);
    EXPECT_THAT(Team(admin, demo_id, 3), testing::ElementsAre(demo_id, other_id, admin_id));

    // The clients are held by reference, so each refusal is awaited on the connection that sent
    // the request.
    const std::tuple<BareClient&, OperationEventCode, ParameterTable, std::string> refusals[] = {
        {demo, 队伍_邀请, {{1, sandbox.Find("燕归来").id}}, "队伍已满"},
        {other, 队伍_踢出, {{1, admin_id}}, "只有队长可以这样做"},
        {other, 队伍_离开, {{1, admin_id}}, "只能让自己离开队伍"},
        {admin, 队伍_创建, {}, "你已经在队伍中了"},
    };
    for (const auto& [client, code, arguments, refusal] : refusals) {
        client.Send(code, arguments);
        // Past the toasts of who joined.
        while (client.AwaitToast() != refusal) {
        }
    }

    // The lead passes to the next member when its holder leaves; a kicked member is told.
    demo.Send(队伍_离开);
    demo.Await(SubEventCode::队伍_离开);
    EXPECT_THAT(Team(other, other_id, 2), testing::ElementsAre(other_id, admin_id));
    other.Send(队伍_踢出, {{1, admin_id}});
    admin.Await(SubEventCode::队伍_离开);
    // The leader stays on as a team of one.
    EXPECT_THAT(Team(other, other_id, 1), testing::ElementsAre(other_id));
}

TEST_F(SandboxTeams, TitlesAndShoutsRefuseWhatCantBe) {
    demo.Send(角色_称谓列表);
    const List titles = demo.Await(SubEventCode::角色_称谓列表).Read<List>(1);
    ASSERT_GE(titles.size(), 2u);
    const ObjectId first = titles[0].As<ParameterTable>()->Read<ObjectId>(1);

    // The title is owned but not worn, which is refused differently from one that is not owned at
    // all.
    demo.Send(角色_卸下称谓, {{1, first}});
    EXPECT_EQ(demo.AwaitToast(), "没有佩戴这个称谓");
    demo.Send(角色_装备称谓, {{1, ObjectId::FromNumber(1)}});
    EXPECT_EQ(demo.AwaitToast(), "你没有这个称谓");
    demo.Send(角色_装备称谓, {{1, first}});
    EXPECT_EQ(demo.Await(SubEventCode::角色_装备称谓), (ParameterTable{{1, first}}));
    // Putting the title on brings a toast too; left untaken, it would be mistaken for the next
    // refusal.
    demo.AwaitToast();

    // A full-width space and a plain one: text of nothing but blanks counts as empty.
    demo.Send(千里传音_发送消息, {{1, "　 "}});
    EXPECT_EQ(demo.AwaitToast(), "请输入要传达的话");
    // One letter over the limit of 60.
    demo.Send(千里传音_发送消息, {{1, std::string(61, 'a')}});
    EXPECT_EQ(demo.AwaitToast(), "最多传达60个字");
    demo.Send(千里传音_发送消息, {{1, "开城门"}});
    EXPECT_EQ(admin.Await(SubEventCode::千里传音_显示消息), (ParameterTable{{1, "云中客"}, {2, "开城门"}}));
    EXPECT_EQ(demo.Await(SubEventCode::千里传音_显示消息).Read<std::string>(2), "开城门");
}

}  // namespace
}  // namespace vesk::test
