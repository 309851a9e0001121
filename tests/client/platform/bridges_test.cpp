#include "client/platform/bridges.h"

#include "client/platform/feed_buttons.h"
#include "client/platform/stand_ins/bridges.h"
#include "client/ui/notices/top_message.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct BridgesTest : ScreenTest {
    // The bridge is set before the receivers are spawned, and the Step lets them start. Requests
    // sent during start-up are thrown away.
    BridgesTest() {
        AndroidBridge::Current = android;
        Spawn<WechatListener>();
        Spawn<PayController>();
        Step();
        server.Take();
    }

    // Gives the message shown and clears it, so a message from one case cannot be mistaken for
    // that of the next. Without a message view the result is empty too.
    std::string TopMessage() {
        Step(15);
        if (!TopMessageViewModel::Instance) return "";
        std::string message = *TopMessageViewModel::Instance->Message;
        TopMessageViewModel::Instance->Message = "";
        return message;
    }

    std::shared_ptr<AndroidBridgeStandIn> android = std::make_shared<AndroidBridgeStandIn>();
};

TEST_F(BridgesTest, OnlyAShareOrPaymentThatSucceededReachesTheServer) {
    // Zero is the one code that has an effect. The codes 2 and 255 are valid but mean no success,
    // and texts such as "0x0" or " 0" do not pass as zero.
    const std::tuple<const char*, const char*, std::string, Requests> cases[] = {
        {"OnWxShareResponse", "0", "分享成功", {Request(OperationEventCode{3113})}},
        {"OnWxShareResponse", "2", "", {}},
        {"OnWxShareResponse", "255", "", {}},
        {"OnWxPayResponse", "0", "", {Request(OperationEventCode{3502})}},
        {"OnWxPayResponse", "-2", "", {}},
        // What is not a code from 0 to 255 is only logged.
        {"OnWxShareResponse", "256", "", {}},
        {"OnWxShareResponse", "0x0", "", {}},
        {"OnWxPayResponse", " 0", "", {}},
        {"OnWxPayResponse", "", "", {}},
    };
    for (const auto& [method, code, message, requests] : cases) {
        // The result says that a receiver took the call, so it is true even for a code the
        // receiver then rejects.
        EXPECT_TRUE(AndroidReceivers::Deliver("WechatListener", method, code));
        EXPECT_EQ(TopMessage(), message) << method << " " << code;
        EXPECT_EQ(server.Take(), requests) << method << " " << code;
    }
}

TEST_F(BridgesTest, TheChatAppsSignInCodeReachesTheExchangeButNotTheLog) {
    std::vector<std::string> codes;
    const Owner listener;
    WechatLogin::Agreed.Listen(&listener, [&](const std::string& code) { codes.push_back(code); });
    AndroidReceivers::Deliver("WechatListener", "OnWxLoginResponse", "secret-code");
    EXPECT_THAT(codes, ElementsAre("secret-code"));
    // The code is a credential, so it goes to the listener and must stay out of the log.
    EXPECT_FALSE(log.Has("secret-code"));
}

TEST_F(BridgesTest, APaymentCallsTheActivityWithItsFiveTextsInOrder) {
    EXPECT_TRUE(PayController::唤起安卓微信支付("prepay", "Sign=WXPay", "nonce", "1700000000", "sig"));
    EXPECT_THAT(android->Calls,
                ElementsAre("com.brannox.game.pay.MainActivity.WeixinPay prepay Sign=WXPay nonce 1700000000 sig"));
    android->Failing = true;
    // A failed call into the activity comes back to the caller as false.
    EXPECT_FALSE(PayController::唤起安卓微信支付("prepay", "p", "n", "t", "s"));
}

TEST_F(BridgesTest, AReceiverThatIsGoneHearsNothing) {
    PayController::Instance->Object().Destroy();
    // The receiver is expected to be gone after this Step. The other one still answers, and an
    // unknown method is refused even though its receiver exists.
    Step();
    EXPECT_FALSE(AndroidReceivers::Deliver("PayController", "OnPayEnd", "0"));
    EXPECT_TRUE(AndroidReceivers::Deliver("WechatListener", "message", "hello"));
    EXPECT_FALSE(AndroidReceivers::Deliver("WechatListener", "OnUnknown", "0"));
}

TEST_F(BridgesTest, TheBrowsersStandInTellsWhatTheDesktopAnsweredAndOnlyThen) {
    InAppBrowserStandIn browser;
    EXPECT_FALSE(browser.Open(""));  // the desktop takes no such address
    EXPECT_THAT(TakeToasts(), ElementsAre("本机演示：系统浏览器没有打开这个网页"));
    EXPECT_TRUE(browser.Open("https://example.org/news?token=secret"));
    EXPECT_THAT(TakeToasts(), ElementsAre("本机演示：网页交给了系统浏览器"));
    EXPECT_THAT(device.opened, ElementsAre("", "https://example.org/news?token=secret"));
    // The desktop gets the full address, while the recorded call drops everything from the
    // question mark on, and with it the token.
    EXPECT_THAT(browser.Calls, ElementsAre("Open ", "Open https://example.org/news"));

    browser.Failing = true;
    EXPECT_FALSE(browser.Open("https://example.org/"));
    EXPECT_THAT(TakeToasts(), IsEmpty());
    EXPECT_EQ(device.opened.size(), 2u);
}

TEST_F(BridgesTest, TheButtonsAskTheServer) {
    // Members are initialised in the order declared, so the buttons must stand before the helpers
    // that take them.
    struct Buttons : Bindable {
        Button group{this, "group"}, review{this, "review"}, feed{this, "feed"}, scene{this, "scene"};
        JoinQQGroup join{group};
        TapReviewButton rate{review};
        TapSceneLoader moments{feed, ""};
        TapSceneLoader shortcut{scene, "scene-9"};
    } buttons;
    buttons.group.Click.Execute();
    buttons.review.Click.Execute();
    buttons.feed.Click.Execute();
    buttons.scene.Click.Execute();  // opens its page here, and tells the server nothing
    EXPECT_EQ(server.Take(),
              (Requests{Request(OperationEventCode{3462}), Request(OperationEventCode{2706}, {{1, std::string()}}),
                        Request(OperationEventCode{2707}, {{1, std::string()}})}));
}

}  // namespace
}  // namespace vesk::test
