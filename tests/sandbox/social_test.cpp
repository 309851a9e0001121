// Friends and mail, as two clients hear of them, across a restart.

#include "shared/codes/codes.h"
#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

using enum OperationEventCode;

// An element that is not a table makes `value()` throw, so a malformed row ends the test instead
// of being skipped.
std::vector<ParameterTable> Tables(const List& list) {
    std::vector<ParameterTable> tables;
    for (const Value& element : list) tables.push_back(element.As<ParameterTable>().value());
    return tables;
}

// Both runs share `data`, which is declared outside the inner block and so outlives the first
// sandbox. That block's end destroys the clients and then their sandbox, and the second sandbox
// must find the friendship and the chat line in the directory alone.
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
        // The same request again, while the first is unanswered, must get its own refusal.
        other.Send(好友_申请添加好友, {{1, me}});
        EXPECT_EQ(other.AwaitToast(), "已经发出过申请，请等待对方处理");
        const ParameterTable asked = demo.Await(SubEventCode::好友_新申请通知);
        EXPECT_EQ(asked[4], Value("柳如烟"));

        // Field 0 of the notice names the request and is sent back to answer it; the 1 accepts.
        // Both sides then hear of a new friend, each in its own notice.
        demo.Send(好友_处理好友申请, {{1, asked[0]}, {2, uint8_t{1}}});
        EXPECT_EQ(demo.Await(SubEventCode::好友_处理好友申请)[1], asked[0]);
        EXPECT_EQ(demo.Await(SubEventCode::好友_新好友通知)[2], Value(her));
        EXPECT_EQ(other.Await(SubEventCode::好友_新好友通知)[8], Value(PlayerOnlineStatus::在线));

        // The line holds markup characters on purpose: it must arrive, and later be read from the
        // history, exactly as it was typed.
        other.Send(好友_发送消息, {{1, me}, {2, "<b>你好</b>"}});
        const ParameterTable heard = demo.Await(SubEventCode::好友_新消息通知);
        EXPECT_EQ(heard[1], Value(her));
        EXPECT_EQ(heard.Read<ParameterTable>(2)[3], Value("<b>你好</b>"));
        EXPECT_EQ(heard.Read<ParameterTable>(2)[4], Value(FriendChatHistoryType::接收方));
        // The sender gets the line pushed back too. Only field 4 tells the two copies apart, as
        // received or as sent.
        EXPECT_EQ(other.Await(SubEventCode::好友_新消息通知).Read<ParameterTable>(2)[4],
                  Value(FriendChatHistoryType::发送方));
    }
    Sandbox sandbox(data.Path());
    BareClient demo(sandbox, "demo");
    demo.Send(好友_好友列表);
    const auto friends = Tables(demo.Await(SubEventCode::好友_好友列表).Read<List>(1));
    // The list may hold other friends, so only rows with her id are counted. Exactly one means
    // that the friendship was neither lost nor stored twice.
    EXPECT_EQ(std::ranges::count(friends, Value(her), [](const ParameterTable& row) { return row[2]; }), 1);
    demo.Send(好友_聊天记录, {{1, her}});
    const auto lines = Tables(demo.Await(SubEventCode::好友_聊天记录).Read<List>(2));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0][3], Value("<b>你好</b>"));

    demo.Send(好友_删除好友, {{1, her}});
    EXPECT_EQ(demo.Await(SubEventCode::好友_删除好友)[1], Value(her));
    // Two toasts are now due, and they are taken in order: the removal's own comes first, then the
    // refusal of this message.
    demo.Send(好友_发送消息, {{1, her}, {2, "还在吗"}});
    EXPECT_EQ(demo.AwaitToast(), "已将柳如烟移出好友");
    EXPECT_EQ(demo.AwaitToast(), "对方不是你的好友");
}

// The counts after the restart follow from what the first run did. Of four mails one is deleted,
// so field 2 goes from 4 to 3; two were read, the deleted one among them, so field 3 goes from 4
// to 2.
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

        // This mail carries two attachments, not yet collected as field 4 says. Deleting it is
        // refused until they are, so the same delete is sent once before and once after the
        // collecting.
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

        // The last mail carries no reward to check but the id of a battle in field 5, which the
        // replay request takes.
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
    // With the mail at index 1 deleted, the battle's mail has moved from index 3 to index 2.
    demo.Send(邮件_读取邮件, {{1, mails[2][0]}});
    const Value battle = demo.Await(SubEventCode::邮件_读取邮件)[5];
    demo.Send(战斗_战斗录像, {{1, battle}});
    EXPECT_FALSE(demo.Await(SubEventCode::战斗_战斗录像).Read<List>(2).empty()) << "fought again after the restart";
}

/// `count` times the character, which is three bytes long.
std::string Words(size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) text += "字";
    return text;
}

TEST(SandboxSocial, ChatLinesOfEitherKindAreCountedInCharactersAgainstOneLimit) {
    Sandbox sandbox;
    BareClient demo(sandbox, "demo"), other(sandbox, "friend");
    demo.Send(好友_好友列表);
    const ParameterTable resident = demo.Await(SubEventCode::好友_好友列表).Rows(1).at(0);

    // 200 characters are 600 bytes here, so a limit counted in bytes would refuse this line. 200
    // is the longest that passes and 201 the shortest that fails.
    demo.Send(好友_发送消息, {{1, resident[2]}, {2, Words(200)}});
    EXPECT_EQ(demo.Await(SubEventCode::好友_新消息通知).Read<ParameterTable>(2)[3], Value(Words(200)));
    demo.Send(好友_发送消息, {{1, resident[2]}, {2, Words(201)}});
    EXPECT_EQ(demo.AwaitToast(), "消息最多200个字");

    // The refused line goes first this time: had it been broadcast all the same, `other` would
    // meet it before the line of 200 and the comparison below would fail.
    demo.Send(频道_发送消息, {{1, ChatChannelTypeCode::世界}, {2, Words(201)}});
    EXPECT_EQ(demo.AwaitToast(), "消息最多200个字");
    demo.Send(频道_发送消息, {{1, ChatChannelTypeCode::世界}, {2, Words(200)}});
    EXPECT_EQ(other.Await(SubEventCode::频道_广播世界消息)[4], Value(Words(200)));
    demo.Send(频道_发送消息, {{1, ChatChannelTypeCode::当前}, {2, ""}});
    EXPECT_EQ(demo.AwaitToast(), "不能发送空消息");
}

TEST(SandboxSocial, APlayersCardNamesTheFactionAndOffersOnlyWhatTheTwoAreNotYet) {
    Sandbox sandbox;
    BareClient demo(sandbox, "demo"), other(sandbox, "friend");
    const ObjectId her = sandbox.Find(Sandbox::kFriendCharacter).id;
    // Asks for the card anew at each call, so that it shows how the two stand at that moment. The
    // faction's name and the offered menu come back as a pair, and one comparison covers both.
    const auto card = [&](const Value& id) {
        demo.Send(玩家详情, {{1, id}});
        const ParameterTable shown = demo.Await(SubEventCode::玩家详情);
        return std::pair{shown.Read<std::string>(5), shown.ListOf<OperationMenuCode>(6)};
    };
    using enum OperationMenuCode;

    demo.Send(帮派_帮派列表);
    demo.Await(SubEventCode::帮派_帮派列表);
    demo.Send(好友_好友列表);
    const ParameterTable resident = demo.Await(SubEventCode::好友_好友列表).Rows(1).at(0);
    // The first resident leads the first sample faction, and is a friend already.
    EXPECT_EQ(card(resident[2]), std::pair(std::string("桃园结义"), std::vector{组队, 切磋}));
    // She is neither a friend nor a teammate yet, so all three entries are offered.
    EXPECT_EQ(card(Value(her)), std::pair(std::string("无"), std::vector{添加好友, 组队, 切磋}));

    demo.Send(队伍_邀请, {{1, her}});
    other.Await(EventCode::OpenConfirmPanelEvent);
    other.Send(OperationCode::ConfirmOperation, {{1, true}});
    // Waits until the team has formed; a card asked for earlier could still offer 组队.
    other.Await(SubEventCode::队伍_全队信息);
    EXPECT_EQ(card(Value(her)), std::pair(std::string("无"), std::vector{添加好友, 切磋}));
    EXPECT_EQ(card(Value(sandbox.Find().id)).second, std::vector<OperationMenuCode>{}) << "one's own card";
}

TEST(SandboxSocial, AFriendWhoQuitsIsShownOfflineAtOnce) {
    Sandbox sandbox;
    const ObjectId me = sandbox.Find(Sandbox::kDemoCharacter).id, her = sandbox.Find(Sandbox::kFriendCharacter).id;
    BareClient demo(sandbox, "demo");
    {
        BareClient other(sandbox, "friend");
        other.Send(好友_申请添加好友, {{1, me}});
        const ParameterTable asked = demo.Await(SubEventCode::好友_新申请通知);
        demo.Send(好友_处理好友申请, {{1, asked[0]}, {2, uint8_t{1}}});
        // The friendship must be in place before the block ends and `other` disconnects, or there
        // would be no friend to tell of it.
        other.Await(SubEventCode::好友_新好友通知);
    }
    // Taken once the other client is gone, so the two seconds below measure only how long the news
    // takes.
    const auto quit = std::chrono::steady_clock::now();
    const ParameterTable gone = demo.Await(SubEventCode::好友_上线);
    EXPECT_EQ(gone[1], Value(her));
    // The code's name speaks of coming online, but the push carries a status, and here it must say
    // offline.
    EXPECT_EQ(gone[2], Value(PlayerOnlineStatus::离线));
    EXPECT_LT(std::chrono::steady_clock::now() - quit, std::chrono::seconds(2));
}

}  // namespace
}  // namespace vesk::test
