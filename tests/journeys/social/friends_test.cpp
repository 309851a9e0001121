/*
 * Covers friendship from request to removal, along with private chat, mail and the search for
 * players. A bare client usually plays the other side while the real client is demo, and PlayAs
 * then switches the real client to the friend to see the same events from there. Friendships and
 * messages made by one account must therefore outlive its connection.
 */
#include "shared/codes/codes.h"
#include "tests/support/journey/journey.h"
#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

constexpr auto kMe = Sandbox::kDemoCharacter, kOther = Sandbox::kFriendCharacter;

class Friends : public Journey {
protected:
    /// The other player asks, and the player accepts on the friends' page.
    void AcceptFriendRequestOf(BareClient& other) {
        // The request is addressed by character id, which the sandbox looks up from the name.
        other.Send(OperationEventCode::好友_申请添加好友, {{1, sandbox.Find(kMe).id}});
        Tap("好友");
        Tap("申请");
        Tap(kOther);
        Tap("同意");
        // Waits until the other side has heard of it too, so that callers can go on knowing that
        // both are friends.
        other.Await(SubEventCode::好友_新好友通知);
    }
};
VESK_IN_BOTH_ORIENTATIONS(Friends);

TEST_P(Friends, AreAskedFromAWorldLineAndAcceptedOnTheOtherSide) {
    EnterWorld();
    {
        BareClient other(sandbox, "friend");
        other.Send(OperationEventCode::频道_发送消息, {{1, ChatChannelTypeCode::世界}, {2, "谁愿与我同行？"}});
        Tap("chat");
        Tap("世界");
        See("谁愿与我同行？");
        TapBeside("谁愿与我同行？", "sender");
        Tap("添加好友");
        See("已向柳如烟发出好友申请");
        // Entry 4 of the notice holds the name of the player who asks.
        EXPECT_EQ(other.Await(SubEventCode::好友_新申请通知)[4], Value(std::string(kMe)));
    }

    PlayAs("friend");
    Tap("好友");
    See("好友 ");
    Tap("申请");
    Tap(kMe);
    Picture("friend_requests");
    Tap("同意");
    See("你和云中客成为了好友");
    AwaitRequest(OperationEventCode::好友_处理好友申请);
    // An answered request must leave the list of requests. The name turns up again only on the
    // friends' tab.
    SeeNo(kMe);
    Tap("好友");
    See(kMe);
    Picture("friends");

    PlayAs("demo");
    Tap("好友");
    See(kOther);
    TapBeside(kOther, "menu");
    Tap("删除好友");
    See("已将柳如烟移出好友");
    SeeNo("32级");  // her row; the chat bar may still show her line
}

TEST_P(Friends, AFriendWhoQuitsTheGameIsShownOfflineAtOnce) {
    EnterWorld();
    BareClient other(sandbox, "friend");
    AcceptFriendRequestOf(other);
    // The clock starts before the client is destroyed, so the three seconds cover the shutdown as
    // well as the notice.
    const auto quit = std::chrono::steady_clock::now();
    game.reset();
    const ParameterTable gone = other.Await(SubEventCode::好友_上线);
    // The same event reports coming online and going offline, so the status in entry 2 is what
    // tells them apart.
    EXPECT_EQ(gone[2], Value(PlayerOnlineStatus::离线));
    EXPECT_LT(std::chrono::steady_clock::now() - quit, std::chrono::seconds(3));
    // The reset above destroyed the client, so a new one is started before the test ends.
    Launch();
}

TEST_P(Friends, ChatPrivatelyBothWaysAndFindTheHistoryKept) {
    const std::string markup = R"(<img src="file:///etc/passwd">)";
    EnterWorld();
    {
        BareClient other(sandbox, "friend");
        AcceptFriendRequestOf(other);
        Tap("好友");
        Tap(kOther);
        AwaitRequest(OperationEventCode::好友_聊天记录);
        See("还没有聊天记录");
        Type("friendMessage", "明日同去洛阳？");
        Compose("ni");
        Press(Key::Return);
        EXPECT_FALSE(sandbox.Received(OperationEventCode::好友_发送消息)) << "Return belongs to the input method";
        Type("friendMessage", "明日同去洛阳？");
        Press(Key::Return);
        See("明日同去洛阳？");
        // The notice wraps the message in a table of its own: entry 2 is the message, and entry 3
        // within it is the text.
        EXPECT_EQ(other.Await(SubEventCode::好友_新消息通知).Read<ParameterTable>(2)[3], Value("明日同去洛阳？"));
        other.Send(OperationEventCode::好友_发送消息, {{1, sandbox.Find(kMe).id}, {2, markup}});
        See(markup);
        Picture("friend_chat");
    }

    PlayAs("friend");
    Tap("好友");
    Tap(kMe);
    // This client wasn't running as the friend when the two lines were said, so they can come only
    // from the stored history.
    See("明日同去洛阳？");
    See(markup);
    Type("friendMessage", "一言为定");
    Tap("发送");
    See("一言为定");

    PlayAs("demo");
    Tap("好友");
    Tap(kOther);
    See("一言为定");
    See("明日同去洛阳？");
}

TEST_P(Friends, ReadMailCollectItsItemsDeleteItAndWatchAReplay) {
    EnterWorld();
    Tap("邮件");
    See("新手奖励");
    Tap("欢迎来到乱世");
    See("欢迎来到洛阳");
    Tap("新手奖励");
    See("请查收");
    Picture("mail");
    Tap("领取附件");
    AwaitRequest(OperationEventCode::邮件_领取道具);
    See("已领取");
    See("已领");
    Tap("删除");
    AwaitRequest(OperationEventCode::邮件_删除邮件);
    SeeNo("新手奖励");
    See("共 3 封");
    Tap("试寄一封");
    // The mail deleted above left three, and the trial letter makes four.
    See("共 4 封");
    ScrollTo("驿站来信");

    Tap("战报：教训山贼");
    Tap("观看录像");
    // Asking for a replay takes a single argument.
    EXPECT_EQ(AwaitRequest(OperationEventCode::战斗_战斗录像).size(), 1u);
    See("退出录像");
    Tap("退出录像");
}

TEST_P(Friends, FindPlayersSuggestedOrSearchedForAndAskThem) {
    EnterWorld();
    Tap("好友");
    Tap("推荐");
    Tap("洛水惊鸿");
    Picture("friend_suggestions");
    Tap("申请添加好友");
    See("已向洛水惊鸿发出好友申请");

    Tap("搜索");
    See("输入名字或编号后点击搜索");
    Type("search", "洛水");
    Press(Key::Return);
    // The search is sent as typed. Part of a name is enough: 洛水 finds 洛水惊鸿.
    EXPECT_EQ(AwaitRequest(OperationEventCode::好友_搜索玩家), (ParameterTable{{1, "洛水"}}));
    Tap("洛水惊鸿");
    See("申请添加好友");
    Picture("friend_search");
}

}  // namespace
}  // namespace vesk::test
