/*
 * Exercises the chat window with a real client and, where a second speaker is needed, a bare
 * client signed in as the friend. Lines go both ways through the sandbox, and the tests check the
 * requests sent, the text shown and how the list scrolls. Sandbox pushes stand in for system
 * announcements.
 */
#include "shared/codes/codes.h"
#include "tests/support/journey/journey.h"
#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

using Chat = Journey;
VESK_IN_BOTH_ORIENTATIONS(Chat);

TEST_P(Chat, ALineTypedThroughTheInputMethodReachesAnotherClient) {
    EnterWorld();
    BareClient other(sandbox, "friend");
    Tap("chat");
    Tap("世界");
    See("记得每日签到");
    Type("message", "天下英雄，幸会！");
    // Leaves a composition open in the input method, so the Return that follows must finish or
    // feed that and not send the line.
    Compose("ni");
    Press(Key::Return);
    EXPECT_FALSE(sandbox.Received(OperationEventCode::频道_发送消息)) << "Return belongs to the input method";
    Type("message", "天下英雄，幸会！");
    Press(Key::Return);
    See("天下英雄，幸会！");
    EXPECT_EQ(other.Await(SubEventCode::频道_广播世界消息)[4], Value("天下英雄，幸会！"));
    Picture("chat");
}

TEST_P(Chat, AnotherClientsMarkupIsShownLiterallyAndItsMenuOpens) {
    // The tags must show as typed, since the line comes from another player and isn't trusted as
    // formatting.
    const std::string markup = "<color=red>你好</color><img src=a>";
    EnterWorld();
    BareClient other(sandbox, "friend");
    other.Send(OperationEventCode::频道_发送消息, {{1, ChatChannelTypeCode::当前}, {2, markup}});
    See("[柳如烟] " + markup);
    Picture("chat_bar");

    Tap("[柳如烟] " + markup);
    See("自动滚动");
    See(markup);
    Tap("sender");
    See("添加好友");
    Picture("player_menu");
    Tap("添加好友");
    EXPECT_EQ(AwaitRequest(OperationEventCode::好友_申请添加好友),
              (ParameterTable{{1, sandbox.Find(Sandbox::kFriendCharacter).id}}));
    See("已向柳如烟发出好友申请");
}

TEST_P(Chat, ALongTabFollowsItsEndUntilItIsDragged) {
    EnterWorld();
    const auto announce = [&](int line) {
        sandbox.Push(SubEventCode::频道_广播系统消息, {{1, Format("第{0}道军令", line)}});
    };
    // Enough lines to overflow the tab, so that seeing the last one proves that the list opened at
    // its end.
    for (int line = 1; line <= 30; ++line) announce(line);
    Tap("chat");
    Tap("系统");
    See("第30道军令");
    announce(31);
    See("第31道军令");
    Drag("第29道军令", {0, -150});
    Release();
    announce(32);
    // Sees answers at once, so the line needs time to arrive first. Without the wait the check
    // would pass merely because nothing had come yet.
    Pass(2);
    EXPECT_FALSE(Sees("第32道军令"));
    Tap("自动滚动");
    See("第32道军令");
}

TEST_P(Chat, ALongWorldLineIsFollowedToItsLastLine) {
    const std::string words =
        "诸位英雄听真：明日辰时于虎牢关下会师，先破东门，再取粮仓，午后合兵一处直取中军大帐。"
        "各帮派务必备足伤药与干粮，带齐攻城器械，弓手居后，骑兵两翼包抄，步卒正面压上。"
        "迟到者罚银百两，临阵脱逃者逐出帮派，立功者重赏黄金千两。此令传遍洛阳，切记切记！";
    EnterWorld();
    BareClient other(sandbox, "friend");
    Tap("chat");
    Tap("世界");
    See("记得每日签到");
    // Enough short lines to fill the tab, so that the long one arrives below its end.
    for (int line = 1; line <= 12; ++line) {
        other.Send(OperationEventCode::频道_发送消息,
                   {{1, ChatChannelTypeCode::世界}, {2, Format("第{0}声号角", line)}});
    }
    See("第12声号角");
    other.Send(OperationEventCode::频道_发送消息, {{1, ChatChannelTypeCode::世界}, {2, words}});
    See(words);
    // Finding the text is not enough here, as a tall line can be found while its end is still cut
    // off.
    Await("the long line in view to its end", [&] { return SeesWhole(words); });
    Picture("chat_long_line");
}

TEST_P(Chat, AVoiceMessageIsSentAsText) {
    EnterWorld();
    LongPress("voice");
    See("演示语音");
    Tap("当前");
    Picture("voice_message");
    Tap("发送");
    See("发送成功");
    EXPECT_EQ(AwaitRequest(OperationEventCode::频道_发送消息)[1], Value(ChatChannelTypeCode::当前));
}

}  // namespace
}  // namespace vesk::test
