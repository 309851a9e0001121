// Friends and mail, as two clients hear of them, across a restart.

#include "shared/codes/codes.h"
#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

using enum OperationEventCode;

std::vector<ParameterTable> Tables(const List& list) {
    std::vector<ParameterTable> tables;
    for (const Value& element : list) tables.push_back(element.As<ParameterTable>().value());
    return tables;
}

TEST(SandboxSocial, AFriendshipAndItsChatReachBothAndOutlastTheRun) {
    const TemporaryDirectory data;
    ObjectId me, her;
    {
        Sandbox sandbox(data.Path());
        me = sandbox.Find(Sandbox::kDemoCharacter).id;
        her = sandbox.Find(Sandbox::kFriendCharacter).id;
        BareClient demo(sandbox, "demo"), other(sandbox, "friend");
        other.Send(好友_申请添加好友, {{1, me}});
        EXPECT_EQ(other.AwaitToast(), "已向云中客发出好友申请");
        other.Send(好友_申请添加好友, {{1, me}});
        EXPECT_EQ(other.AwaitToast(), "已经发出过申请，请等待对方处理");
        const ParameterTable asked = demo.Await(SubEventCode::好友_新申请通知);
        EXPECT_EQ(asked[4], Value("柳如烟"));

        demo.Send(好友_处理好友申请, {{1, asked[0]}, {2, uint8_t{1}}});
        EXPECT_EQ(demo.Await(SubEventCode::好友_处理好友申请)[1], asked[0]);
        EXPECT_EQ(demo.Await(SubEventCode::好友_新好友通知)[2], Value(her));
        EXPECT_EQ(other.Await(SubEventCode::好友_新好友通知)[8], Value(PlayerOnlineStatus::在线));

        other.Send(好友_发送消息, {{1, me}, {2, "<b>你好</b>"}});
        const ParameterTable heard = demo.Await(SubEventCode::好友_新消息通知);
        EXPECT_EQ(heard[1], Value(her));
        EXPECT_EQ(heard.Read<ParameterTable>(2)[3], Value("<b>你好</b>"));
        EXPECT_EQ(heard.Read<ParameterTable>(2)[4], Value(FriendChatHistoryType::接收方));
        EXPECT_EQ(other.Await(SubEventCode::好友_新消息通知).Read<ParameterTable>(2)[4],
                  Value(FriendChatHistoryType::发送方));
    }
    Sandbox sandbox(data.Path());
    BareClient demo(sandbox, "demo");
    demo.Send(好友_好友列表);
    const auto friends = Tables(demo.Await(SubEventCode::好友_好友列表).Read<List>(1));
    EXPECT_EQ(std::ranges::count(friends, Value(her), [](const ParameterTable& row) { return row[2]; }), 1);
    demo.Send(好友_聊天记录, {{1, her}});
    const auto lines = Tables(demo.Await(SubEventCode::好友_聊天记录).Read<List>(2));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0][3], Value("<b>你好</b>"));

    demo.Send(好友_删除好友, {{1, her}});
    EXPECT_EQ(demo.Await(SubEventCode::好友_删除好友)[1], Value(her));
    demo.Send(好友_发送消息, {{1, her}, {2, "还在吗"}});
    EXPECT_EQ(demo.AwaitToast(), "已将柳如烟移出好友");
    EXPECT_EQ(demo.AwaitToast(), "对方不是你的好友");
}

TEST(SandboxSocial, MailIsReadCollectedDeletedAndReplayed) {
    const TemporaryDirectory data;
    {
        Sandbox sandbox(data.Path());
        BareClient demo(sandbox, "demo");
        demo.Send(邮件_邮件列表);
        const ParameterTable box = demo.Await(SubEventCode::邮件_邮件列表);
        const auto mails = Tables(box.Read<List>(1));
        ASSERT_EQ(mails.size(), 4u);
        EXPECT_EQ(box[2], Value(int32_t{4}));
        EXPECT_EQ(box[3], Value(int32_t{4}));

        demo.Send(邮件_读取邮件, {{1, mails[1][0]}});
        const ParameterTable reward = demo.Await(SubEventCode::邮件_读取邮件);
        EXPECT_EQ(reward.Read<List>(3).size(), 2u);
        EXPECT_EQ(reward[4], Value(false));
        demo.Send(邮件_删除邮件, {{1, mails[1][0]}});
        EXPECT_EQ(demo.AwaitToast(), "请先领取附件");
        demo.Send(邮件_领取道具, {{1, mails[1][0]}});
        EXPECT_EQ(demo.Await(SubEventCode::邮件_领取道具)[1], mails[1][0]);
        demo.Send(邮件_删除邮件, {{1, mails[1][0]}});
        EXPECT_EQ(demo.Await(SubEventCode::邮件_删除邮件)[1], mails[1][0]);

        demo.Send(邮件_读取邮件, {{1, mails[3][0]}});
        const Value battle = demo.Await(SubEventCode::邮件_读取邮件)[5];
        EXPECT_NE(battle, Value(ObjectId()));
        demo.Send(战斗_战斗录像, {{1, battle}});
        EXPECT_FALSE(demo.Await(SubEventCode::战斗_战斗录像).Read<List>(2).empty());
    }
    Sandbox sandbox(data.Path());
    BareClient demo(sandbox, "demo");
    demo.Send(邮件_邮件列表);
    const ParameterTable box = demo.Await(SubEventCode::邮件_邮件列表);
    EXPECT_EQ(box[2], Value(int32_t{3}));
    EXPECT_EQ(box[3], Value(int32_t{2}));
    const auto mails = Tables(box.Read<List>(1));
    demo.Send(邮件_读取邮件, {{1, mails[2][0]}});
    const Value battle = demo.Await(SubEventCode::邮件_读取邮件)[5];
    demo.Send(战斗_战斗录像, {{1, battle}});
    EXPECT_FALSE(demo.Await(SubEventCode::战斗_战斗录像).Read<List>(2).empty()) << "fought again after the restart";
}

}  // namespace
}  // namespace vesk::test
