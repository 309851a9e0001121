// What the server can put in front of the player: dialogs, the guide, badges and nodes.

#include "client/net/siege_connection.h"
#include "shared/codes/codes.h"
#include "shared/protocol/messages/badges.h"
#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

// Sent with the story and with the quiz, and expected back under key 1 in the answer to each.
constexpr uint8_t kActivity = 7;
constexpr int16_t kModel = 1;

using Prompts = Journey;
VESK_IN_BOTH_ORIENTATIONS(Prompts);

TEST_P(Prompts, AConfirmationAnAlertAndAGiftAreAnswered) {
    EnterWorld();
    // Each button is paired with the flag that its tap must send back under key 1.
    for (const auto& [button, accepted] : {std::pair{"确定", true}, {"取消", false}}) {
        // The second round would otherwise find the first round's answer already recorded and
        // could take it for its own.
        sandbox.ClearRequests();
        sandbox.Push(EventCode::OpenConfirmPanelEvent,
                     {{1, "城外有<color=red>山贼</color>出没，仍要出城吗？"}, {2, "守卫"}});
        See("仍要出城吗");
        Picture("confirm");
        Tap(button);
        EXPECT_EQ(AwaitRequest(OperationCode::ConfirmOperation), (ParameterTable{{1, accepted}}));
        SeeNo("仍要出城吗");
    }

    sandbox.Push(EventCode::OpenAlertPanelEvent,
                 {{1, "今夜子时停服维护，请各位将军早些歇息。"}, {2, "公告"}, {3, true}});
    See("停服维护");
    Picture("alert");
    Tap("知道了");
    SeeNo("停服维护");

    // Both lines come under one title. Waiting for the second before tapping means that the single
    // tap has to clear the whole gift, not just its first line.
    for (const char* line : {"元宝 ×100", "招募令 ×2"})
        sandbox.Push(SubEventCode::礼物提示框, {{1, "开服贺礼"}, {2, line}});
    See("招募令 ×2");
    Picture("gift");
    Tap("收下");
    SeeNo("开服贺礼");
}

TEST_P(Prompts, TheBattleServerReachesTheWorldOnItsOwnConnection) {
    EnterWorld();
    ASSERT_TRUE(攻城战守护进程::Instance);
    // Entering the world left requests behind. With the record emptied, the EnterGame awaited
    // below has to come from StartBattle, and the count of confirmations starts at zero.
    sandbox.ClearRequests();
    攻城战守护进程::Instance->StartBattle();
    AwaitRequest(OperationCode::EnterGame);
    // The prompt travels on the siege connection, yet the ordinary dialog must show it. One tap
    // then has to give two ConfirmOperation requests.
    sandbox.Push(EventCode::OpenConfirmPanelEvent, {{1, "是否出城迎战？"}}, kOnSiege);
    See("是否出城迎战");
    Tap("确定");
    Await("a yes on both connections", [&] { return sandbox.Requests(OperationCode::ConfirmOperation).size() == 2; });
}

TEST_P(Prompts, AStoryAQuizAndAnAmountAreAnswered) {
    EnterWorld();
    const List lines{ParameterTable{{1, "壮士留步！可愿听老夫一言？"}, {2, false}},
                     ParameterTable{{1, "老丈请讲。"}, {2, true}}};
    // The 3 sent under key 5 comes back under key 2 when the story is done. Each tap moves on by
    // one line, so two lines take two taps before the completion is sent.
    sandbox.Push(SubEventCode::任务对话_展示, {{1, kActivity}, {2, kModel}, {3, "路人"}, {4, lines}, {5, uint8_t{3}}});
    See("壮士留步");
    Picture("story");
    TapAt({300, 300});
    See("老丈请讲");
    TapAt({300, 300});
    EXPECT_EQ(AwaitRequest(OperationEventCode::任务对话_完成), (ParameterTable{{1, kActivity}, {2, uint8_t{3}}}));

    // Each choice is keyed by its flag, and the answer carries that flag, not the text tapped:
    // 河东关羽 sits under B, so B is what must come back.
    sandbox.Push(SubEventCode::答题任务, {{1, kActivity},
                                          {2, kModel},
                                          {3, "书生"},
                                          {4, "温酒斩华雄的是哪一位？"},
                                          {QuestionFlag::A, "燕人张飞"},
                                          {QuestionFlag::B, "河东关羽"},
                                          {QuestionFlag::C, "常山赵云"}});
    See("温酒斩华雄");
    Picture("quiz");
    Tap("河东关羽");
    EXPECT_EQ(AwaitRequest(OperationEventCode::答题任务_选择答案),
              (ParameterTable{{1, kActivity}, {2, QuestionFlag::B}}));

    const ObjectId item = ObjectId::FromNumber(5);
    sandbox.Push(SubEventCode::道具_输入使用数量, {{1, item}, {3, int16_t{22}}, {4, 30}});
    // The typed 11 and one press of plus make 12, so the amount checked below proves both the
    // field and the button.
    Type("amount", "11");
    Tap("plus");
    Picture("amount");
    Tap("使用");
    const ParameterTable use = AwaitRequest(OperationEventCode::道具_菜单调用);
    EXPECT_EQ(use[1], Value(item));
    EXPECT_EQ(use[4], Value(12));
}

TEST_P(Prompts, TheServerLightsABadgeOpensANodeAndClosesAll) {
    EnterWorld();
    // Today's promotions have been seen, so of the promotions only the sign-in has a dot.
    sandbox.Push(SubEventCode::红点_今日已点击列表,
                 MessageContract::Write(push::红点_今日已点击列表{
                     .Clicked = {RedAlertType::打开招募界面, RedAlertType::打开超级月卡, RedAlertType::打开成长基金,
                                 RedAlertType::打开福利基金, RedAlertType::打开限时礼包}}));
    // The friends' requests and the unread mail have dots of their own.
    See("RedDot");
    // The dots arrive by separate messages. One that came after the count would make both
    // comparisons with it fail.
    Pass(1);
    // Only the change against this count matters, so the test needn't know how many other dots are
    // lit: hiding the sign-in's must leave one fewer, and enabling it must restore the number.
    const size_t lit = PlacesOf("RedDot").size();
    sandbox.Push(SubEventCode::红点_隐藏, {{1, RedTypeCode::每日签到}});
    Await("the sign-in's dot to go", [&] { return PlacesOf("RedDot").size() == lit - 1; });
    sandbox.Push(SubEventCode::红点_启用, {{1, RedTypeCode::每日签到}});
    Await("the sign-in's dot to come back", [&] { return PlacesOf("RedDot").size() == lit; });

    sandbox.Push(EventCode::OpenUiNode, {{1, "其他"}, {2, "每日签到"}});
    See("本期已签到");
    sandbox.Push(SubEventCode::界面_关闭全部);
    SeeNo("本期已签到");
}

using Guide = Journey;
VESK_IN_LANDSCAPE(Guide);

TEST_P(Guide, AForcedStepLetsOnlyItsTargetBeTapped) {
    constexpr int16_t kCheckinButton = 101;
    EnterWorld();
    sandbox.Push(SubEventCode::新手指引,
                 {{1, kCheckinButton}, {2, GuideItemPosition::中}, {3, "每天都有奖励，点这里看看。"}, {7, true}});
    See("请点击高亮位置");
    Pass(1);
    Picture("guide");

    TapAt({266, 58});  // on the chat bar's button
    // Gives a tap that got through the time to open the chat or send its request; checked at once,
    // both absences would prove nothing.
    Pass(1);
    EXPECT_FALSE(Sees("自动滚动"));
    EXPECT_FALSE(sandbox.Received(OperationEventCode::新手指引_我知道了));

    Tap("签到");
    See("本期已签到");
    EXPECT_EQ(AwaitRequest(OperationEventCode::新手指引_我知道了), (ParameterTable{{1, kCheckinButton}}));
    SeeNo("请点击高亮位置");

    Press(Key::Escape);
    SeeNo("本期已签到");
    // The same point as before, now with the guide gone. That it opens the chat shows that the
    // earlier tap was aimed right and was held back by the guide.
    TapAt({266, 58});
    See("自动滚动");
}

}  // namespace
}  // namespace vesk::test
