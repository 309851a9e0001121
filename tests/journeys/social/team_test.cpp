/*
 * Forms teams between the real client and a bare one by invitation and by matching, and follows
 * the lead as it passes on. The screen shows the hero's side, while the team pushes that the bare
 * client receives show what the server told the other member. Those pushes are awaited one after
 * another, so each check belongs to the step just before it.
 */
#include "shared/codes/codes.h"
#include "tests/support/journey/journey.h"
#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

using Teams = Journey;
VESK_IN_BOTH_ORIENTATIONS(Teams);

/// The ids of a team push's members, in its order.
std::vector<ObjectId> MembersOf(const ParameterTable& team) {
    std::vector<ObjectId> ids;
    // Entry 3 of the push lists the members, each a table with its id in entry 1. A member that
    // isn't a table breaks the precondition of the dereference.
    for (const Value& member : team.Read<List>(3)) ids.push_back(member.As<ParameterTable>()->Read<ObjectId>(1));
    return ids;
}

TEST_P(Teams, AnInvitedPlayerJoinsTakesTheLeadAndIsLeftAlone) {
    EnterWorld();
    BareClient other(sandbox, "friend");
    const ObjectId hero = sandbox.Find(Sandbox::kDemoCharacter).id, guest = sandbox.Find(Sandbox::kFriendCharacter).id;
    Tap("队伍");
    See("你还没有队伍，创建一支或开启匹配");
    Picture("team_none");
    Tap("创建队伍");
    AwaitRequest(OperationEventCode::队伍_创建);
    See("你是队长");
    Press(Key::Escape);

    // The other player speaks, and the hero invites them from the menu of their line.
    other.Send(OperationEventCode::频道_发送消息, {{1, ChatChannelTypeCode::当前}, {2, "一起走吗？"}});
    Tap("[柳如烟] 一起走吗？");
    Tap("sender");
    Tap("组队");
    EXPECT_EQ(AwaitRequest(OperationEventCode::队伍_邀请), (ParameterTable{{1, guest}}));
    EXPECT_EQ(other.Await(EventCode::OpenConfirmPanelEvent).Read<std::string>(1), "云中客邀请你加入队伍");
    // The invitation reaches the other player as a confirmation panel, and this answer of true
    // accepts it.
    other.Send(OperationCode::ConfirmOperation, {{1, true}});
    // ElementsAre compares the order too: the founder comes first and the newcomer after.
    EXPECT_THAT(MembersOf(other.Await(SubEventCode::队伍_全队信息)), testing::ElementsAre(hero, guest));
    See("柳如烟加入了队伍");
    Press(Key::Escape);
    See("柳如烟");
    Picture("team_strip");
    Tap("队伍");
    See("你是队长");
    Picture("team_members");
    Press(Key::Escape);

    // The strip's row of a member opens the member's menu, which passes the lead.
    Tap("柳如烟");
    EXPECT_EQ(AwaitRequest(OperationEventCode::队伍_队员详情), (ParameterTable{{1, guest}}));
    See("移交队长");
    Picture("team_member_menu");
    Tap("移交队长");
    AwaitRequest(OperationEventCode::队伍_移交队长);
    See("柳如烟成为了队长");
    Tap("队伍");
    See("队伍成员");
    Press(Key::Escape);
    const ParameterTable led = other.Await(SubEventCode::队伍_全队信息);
    // Entry 1 of the push is the leader's id, now the guest's.
    EXPECT_EQ(led.Read<ObjectId>(1), guest);

    Tap("队伍");
    Tap("离开队伍");
    AwaitRequest(OperationEventCode::队伍_离开);
    See("你还没有队伍，创建一支或开启匹配");
    // The guest stays behind as the team's only member, so leaving doesn't dissolve the team.
    EXPECT_THAT(MembersOf(other.Await(SubEventCode::队伍_全队信息)), testing::ElementsAre(guest));
}

TEST_P(Teams, AMatchingTeamTakesASeekerFromItsApplications) {
    EnterWorld();
    BareClient other(sandbox, "friend");
    // The seeker starts before any team exists. Its application appears once the hero's new team
    // begins matching as well.
    other.Send(OperationEventCode::队伍_开始匹配);
    EXPECT_EQ(other.AwaitToast(), "正在为你寻找队伍……");

    Tap("队伍");
    Tap("创建队伍");
    See("你是队长");
    Tap("自动匹配");
    AwaitRequest(OperationEventCode::队伍_开始匹配);
    See("匹配中……");
    See("柳如烟申请加入队伍");
    Tap("入队申请");
    See("柳如烟");
    Picture("team_applications");
    Tap("同意");
    EXPECT_EQ(AwaitRequest(OperationEventCode::队伍_同意申请),
              (ParameterTable{{1, sandbox.Find(Sandbox::kFriendCharacter).id}}));
    // Accepting the one application empties the list.
    See("还没有人申请入队");
    Press(Key::Escape);
    See("柳如烟加入了队伍");
    Picture("team_matched");
    EXPECT_EQ(MembersOf(other.Await(SubEventCode::队伍_全队信息)).size(), 2u);
}

TEST_P(Teams, TheOtherSideSeesTheSameTeamOnItsOwnStrip) {
    EnterWorld();
    {
        BareClient other(sandbox, "friend");
        other.Send(OperationEventCode::队伍_创建);
        // The team must exist before anyone can be invited to it, so its first push is awaited.
        other.Await(SubEventCode::队伍_全队信息);
        other.Send(OperationEventCode::队伍_邀请, {{1, sandbox.Find(Sandbox::kDemoCharacter).id}});
        See("柳如烟邀请你加入队伍");
        // This time the hero is the one invited and accepts through the panel on screen.
        Tap("确定");
        EXPECT_EQ(MembersOf(other.Await(SubEventCode::队伍_全队信息)).size(), 2u);
    }
    See("柳如烟");
    // The team outlasts a visit: the friend's own client finds it on its strip.
    PlayAs("friend");
    See("云中客");
    Picture("team_strip_other_side");
    Tap("队伍");
    // The friend founded the team, and so still leads it after the change of client.
    See("你是队长");
}

}  // namespace
}  // namespace vesk::test
