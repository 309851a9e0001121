/*
 * Pushes server messages at the dialogs and notices, presses their commands, and checks the shown
 * text and the requests sent back. A dialog opened by a message needs a few steps before its
 * Instance is used, which is why pushes are followed by Step. Several tests repeat a command or a
 * push on the same dialog to show what is kept from one to the next.
 */
#include "client/ui/dialogs/amount.h"
#include "client/ui/dialogs/channel_update.h"
#include "client/ui/dialogs/gift_notice.h"
#include "client/ui/dialogs/quiz.h"
#include "client/ui/dialogs/story.h"
#include "client/ui/notices/toast.h"
#include "client/ui/notices/top_message.h"
#include "foundation/text/rich_text.h"
#include "shared/meta/tables.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

using testing::ElementsAre;
using DialogsTest = ScreenTest;

// The question comes from the siege server, yet the main server gets both answers and the siege
// server just the yes.
TEST_F(DialogsTest, AYesGoesToBothServersAndANoToTheMainOneAlone) {
    ConnectSiege();
    siege_server.Push(EventCode::OpenConfirmPanelEvent, {{1, "出城迎战？"}, {2, "军情"}});
    Step(3);
    视图_确认框& dialog = *视图_确认框::Instance;
    EXPECT_EQ(dialog.Title, "军情");
    dialog.Accept.Execute();
    dialog.Refuse.Execute();
    const auto answer = [](bool yes) { return Request(OperationCode{58}, {{1, yes}}); };
    EXPECT_EQ(server.Take(), (Requests{answer(true), answer(false)}));
    EXPECT_EQ(siege_server.Take(), Requests{answer(true)});

    // The callback opens the next question in the same dialog. Accept must therefore not hide the
    // dialog after the callback has run, or the second question would vanish. A question with a
    // callback sends nothing.
    dialog.OpenConfirm("一", "", [&] { dialog.OpenConfirm("二", "", nullptr); });
    dialog.Accept.Execute();
    EXPECT_TRUE(dialog.IsVisible() && dialog.Title == "二");
    EXPECT_EQ(server.Take(), Requests{});
}

TEST_F(DialogsTest, AStoryReportsItsEndOnceAPush) {
    tables.Add(ModelObject{.Id = 7, .IconPrefab = "老者"});
    const auto tell = [&](int16_t model, List lines) {
        server.Push(SubEventCode{4100}, {{1, uint8_t{3}}, {2, model}, {3, "村长"}, {4, lines}, {5, uint8_t{9}}});
        Step(4);
    };
    const Requests finished{Request(OperationEventCode{3401}, {{1, uint8_t{3}}, {2, uint8_t{9}}})};

    // The 5 is not a table and is skipped: one Next leads from the first line straight to the
    // last.
    tell(7, {ParameterTable{{1, "来了？"}}, 5, ParameterTable{{1, "来了。"}, {2, true}}});
    视图_剧情对话& story = *视图_剧情对话::Instance;
    story.NextCommand.Execute();
    EXPECT_TRUE(story.Content == "来了。" && story.IsSelf);
    EXPECT_EQ(server.Take(), Requests{});
    story.NextCommand.Execute();
    // The story has ended with the command before; this one and GoEnd must not report it again.
    story.NextCommand.Execute();
    story.GoEndCommand.Execute();
    EXPECT_EQ(server.Take(), finished);

    // A story without lines is reported as finished at once and stays hidden. Model 8 is not in
    // the table, so the portrait of the story before remains.
    tell(8, {});
    EXPECT_EQ(server.Take(), finished);
    EXPECT_EQ(story.TargetSprite, "老者");
    EXPECT_FALSE(story.IsVisible());
}

// Answers are keyed from 101 and 102 is left out. The second row therefore sends 103, its own key,
// and not a number worked out from its place in the list.
TEST_F(DialogsTest, AQuizOffersOnlyTheAnswersThatCame) {
    server.Push(SubEventCode{3415}, {{1, uint8_t{4}}, {4, "谁"}, {101, "甲"}, {103, "丙"}});
    Step(4);
    视图_答题界面& quiz = *视图_答题界面::Instance;
    ASSERT_EQ(quiz.ItemList.size(), 2u);
    quiz.ItemList[1]->ClickCommand.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3414}, {{1, uint8_t{4}}, {2, uint8_t{103}}})});
}

// Five are held. The plus and minus buttons clamp to 1 through 5, while the confirm button sends
// the typed number unclamped, so INT32_MAX goes out whole. Text that is empty, not a number or too
// big for 32 bits counts as 1: plus gives 2, minus stays at 1.
TEST_F(DialogsTest, TheAmountsButtonsClampAndWhatIsTypedIsSentAsItIs) {
    const ObjectId item = ObjectId::FromNumber(1);
    server.Push(SubEventCode{1516}, {{1, item}, {3, int16_t{99}}, {4, 5}});
    Step(4);
    auto& dialog = *视图_道具数量输入框::Instance;
    EXPECT_TRUE(dialog.PropName == "-" && dialog.TotalAmount == "5");

    const struct {
        const char *typed, *more, *less;
        int32_t sent;
    } cases[] = {{"5", "5", "4", 5},
                 {"", "2", "1", 1},
                 {"九", "2", "1", 1},
                 {"2147483647", "5", "5", INT32_MAX},
                 {"2147483648", "2", "1", 1}};
    for (const auto& [typed, more, less, sent] : cases) {
        // The text is typed anew before each command, so no case builds on the result of another.
        const auto after = [&](Command& command) {
            dialog.TotalAmount = typed;
            command.Execute();
            return *dialog.TotalAmount;
        };
        EXPECT_EQ(after(dialog.AddAmountCommand), more) << typed;
        EXPECT_EQ(after(dialog.ReduceAmountCommand), less) << typed;
        after(dialog.确认使用);
        EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{151}, {{1, item}, {2, "使用多个"}, {4, sent}})});
    }
}

// A new title starts the list over, and so does a full list: after 100 lines the 101st stands
// alone and the next makes 2, not 102. Accept empties the list as well, so one more push gives 1.
TEST_F(DialogsTest, GiftLinesGatherUnderOneTitleUpToAHundred) {
    auto& notice = *视图_礼物提示框::Instance;
    const auto lines_after = [&](const char* title, int pushes) {
        for (int i = 0; i < pushes; ++i) server.Push(SubEventCode{3454}, {{1, title}, {2, "银币"}});
        return notice.ItemList.size();
    };
    EXPECT_EQ(lines_after("甲", 3), 3u);
    EXPECT_EQ(lines_after("乙", 100), 100u);
    EXPECT_EQ(lines_after("乙", 2), 2u);
    notice.Accept.Execute();
    EXPECT_EQ(lines_after("乙", 1), 1u);
}

TEST_F(DialogsTest, TheChannelUpdateOffersItsButtonOnlyWithALink) {
    auto& dialog = Load<视图_渠道版更新>();
    // The handler is called directly, and the event code plays no part in what is checked. Key 1
    // is the text and key 2 the link.
    dialog.On渠道版客户端_提示更新({EventCode{0}, {{1, "有新版"}}});
    EXPECT_FALSE(dialog.ShowUpdateCommand);
    dialog.On渠道版客户端_提示更新({EventCode{0}, {{2, "https://example.test/app"}}});
    dialog.UpgradeCommand.Execute();
    EXPECT_THAT(device.opened, ElementsAre("https://example.test/app"));
}

// Text from the server is not run through the formatter, where its stray braces would matter;
// ShowMessage does fill in {0}.
TEST_F(DialogsTest, ToastsShowServerTextAsItStandsAndLeaveOneByOne) {
    server.Push(EventCode{34}, {{1, "{0} {{"}});
    EXPECT_THAT(TakeToasts(), ElementsAre("{0} {{"));
    视图_冒泡消息::ShowMessage("早");
    StepSeconds(1);
    视图_冒泡消息::ShowMessage("晚{0}", 1);
    // The first toast is now 2.5 seconds old and gone, the second 1.5 seconds old and still there.
    StepSeconds(1.5);
    EXPECT_THAT(TakeToasts(), ElementsAre("晚1"));
}

TEST_F(DialogsTest, HugeTextsAreCutBeforeTheyReachTheirLabels) {
    // The length of 4 is needed to keep the zero byte after the three bytes of 将; without it the
    // string would end there.
    const std::string huge = std::string("将\0", 4) + std::string(1'000'000, 'x');
    server.Push(EventCode{34}, {{1, huge}});
    EXPECT_THAT(TakeToasts(), ElementsAre("将\uFFFD" + std::string(kLongestShown - 2, 'x') + "\u2026"));

    server.Push(EventCode::OpenConfirmPanelEvent, {{1, huge.substr(0, 500'000)}, {2, huge.substr(0, 500'000)}});
    Step(3);
    // Limits count characters but size() counts bytes: 将, U+FFFD and the ellipsis take 3 each, and
    // the x's fill the limit less the two characters before them.
    EXPECT_EQ(视图_确认框::Instance->Title->size(), 3 + 3 + kLongestShownName - 2 + 3);
    EXPECT_EQ(视图_确认框::Instance->Message->size(), 3 + 3 + kLongestShown - 2 + 3);
    // The top message stands over the whole screen, the sign-in's too: a notice of a few lines.
    TopMessageViewModel::Show(huge);
    Step(4);
    EXPECT_EQ(*TopMessageViewModel::Instance->Message,
              "将\uFFFD" + std::string(kLongestShownNotice - 2, 'x') + "\u2026");
    // A long title that comes again is the same title.
    for (int i = 0; i < 2; ++i) server.Push(SubEventCode{3454}, {{1, huge}, {2, "银币"}});
    // Comparing the full title with the stored, cut one would start a new list each time and leave
    // 1.
    EXPECT_EQ(视图_礼物提示框::Instance->ItemList.size(), 2u);
}

TEST_F(DialogsTest, TheTopMessageShowsTheLastTextAndThenGoes) {
    // Hiding before anything was shown must do no harm to the two texts that follow.
    TopMessageViewModel::Hide();
    TopMessageViewModel::Show("一");
    TopMessageViewModel::Show("二");
    Step(4);
    EXPECT_EQ(TopMessageViewModel::Instance->Message, "二");
    EXPECT_TRUE(TopMessageViewModel::Instance->IsVisible());
    StepSeconds(5);
    EXPECT_FALSE(TopMessageViewModel::Instance->IsVisible());
}

}  // namespace
}  // namespace vesk::test
