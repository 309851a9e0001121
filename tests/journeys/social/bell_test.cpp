/*
 * Sends a server-wide shout from the real client and then from a bare one, and checks that it runs
 * across the screen, reaches the other player and is kept in the system channel. The two accounts
 * swap roles halfway, so both directions are covered.
 */
#include "shared/codes/codes.h"
#include "tests/support/journey/journey.h"
#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

using Bell = Journey;
VESK_IN_BOTH_ORIENTATIONS(Bell);

TEST_P(Bell, AShoutCrossesBothScreensAndStaysInTheSystemChannel) {
    // Markup from another player must appear letter for letter and never be rendered as an image.
    const std::string markup = "<img src=\"file:///etc/passwd\">";
    EnterWorld();
    {
        BareClient other(sandbox, "friend");
        Tap("chat");
        Tap("千里传音");
        Type("bell words", "天下英雄，幸会！");
        Tap("摇铃发送");
        EXPECT_EQ(AwaitRequest(OperationEventCode::千里传音_发送消息), (ParameterTable{{1, "天下英雄，幸会！"}}));
        See("云中客:天下英雄，幸会！");
        Press(Key::Escape);
        Press(Key::Escape);
        Pass(3);  // until the line is well inside the strip
        See("云中客:天下英雄，幸会！");
        Picture("bell_marquee");
        const ParameterTable heard = other.Await(SubEventCode::千里传音_显示消息);
        EXPECT_EQ(heard.Read<std::string>(2), "天下英雄，幸会！");
    }
    // The friend's bare client ended with the block above, so the full client can take over that
    // account while a bare one plays demo.
    PlayAs("friend");
    BareClient demo(sandbox, "demo");
    demo.Send(OperationEventCode::千里传音_发送消息, {{1, markup}});
    See("云中客:" + markup);
    Pass(3);
    Picture("bell_marquee_other_side");
    Tap("chat");
    Tap("系统");
    See("云中客:" + markup);
    Picture("bell_in_chat");
    // The first shout came before this client took over the account, so its system channel holds
    // just the second.
    SeeNo("云中客:天下英雄，幸会！");
}

}  // namespace
}  // namespace vesk::test
