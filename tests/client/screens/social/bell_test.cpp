/*
 * Checks what happens to a shout pushed by either server connection: it runs once across the
 * marquee strip and is added to the chat's system tab. Fixed measurements stand in for a layout,
 * so the length of a run can be computed and the tests can step to just before or after its end.
 * The last test also covers the dialog that sends a shout.
 */
#include "client/screens/social/bell.h"

#include "client/screens/social/chat.h"
#include "client/screens/social/register.h"
#include "foundation/text/rich_text.h"
#include "shared/meta/tables.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

using testing::ElementsAre;

constexpr SubEventCode kShout{3413};

// Both screens are member initialisers, so they are loaded after the base has received
// RegisterSocial and before the constructor body sets their measurements.
struct BellTest : ScreenTest {
    BellTest() : ScreenTest({RegisterSocial}) {
        tables.Add(CharacterObject{.Id = 1, .ModelMeta = tables.Add(ModelObject{.IconPrefab = "face"})});
        // As wide as a layout would make them: the strip 600 units, the line 10 a character.
        marquee.ScrollView.Measure = [] { return Rect{0, 0, 600, 40}; };
        marquee.MyText.Measure = [this] { return Rect{0, 0, 10.0f * TextLength(*marquee.MyText.Text), 40}; };
    }

    // Reads the lines as a player would see them: a tag that survives the conversion to plain text
    // was stored as literal text.
    std::vector<std::string> SystemTab() const {
        std::vector<std::string> lines;
        for (const auto& line : chat.系统频道->MessageList) lines.push_back(RichTextToPlain(*line->Content));
        return lines;
    }

    视图_铃铛滚动界面& marquee = Load<视图_铃铛滚动界面>();
    视图_聊天频道& chat = Load<视图_聊天频道>();
};

TEST_F(BellTest, AShoutCrossesTheStripOnceAndLandsInTheSystemTab) {
    server.Push(kShout, {{1, "柳如烟"}, {2, "<color=red>天下</color>"}});
    EXPECT_TRUE(marquee.IsVisible());
    EXPECT_EQ(marquee.MyText.Text, "柳如烟:<color=red>天下</color>");
    Step(1);
    // Tags count as characters here: 4 for the name and colon, 11 for the opening tag, 2 for the
    // text and 8 for the closing tag.
    const float width = 10.0f * 25;
    EXPECT_FLOAT_EQ(marquee.Duration(), (width + 600) / marquee.MoveSpeed);
    EXPECT_THAT(SystemTab(), ElementsAre("柳如烟:<color=red>天下</color>")) << "shown as written";

    // Time runs at 25 steps a second; the 2 extra cover the rounding down and the final update.
    Step(static_cast<int>(marquee.Duration() * 25) + 2);
    EXPECT_FLOAT_EQ(marquee.MyText.X, -width);
    EXPECT_FALSE(marquee.IsVisible());
}

TEST_F(BellTest, ANewShoutCutsTheLastOffAndTheSystemSpeaksAlone) {
    server.Push(kShout, {{1, "柳如烟"}, {2, "第一声"}});
    Step(10);
    // Read before the second push replaces it: 7 characters make (70 + 600) / speed, against (140
    // + 600) / speed for the 14 of the next line.
    const float first = marquee.Duration();
    server.Push(kShout, {{1, "系统"}, {2, "一条长得多的第二声消息"}});
    Step(1);
    EXPECT_EQ(marquee.MyText.Text, "系统:一条长得多的第二声消息");
    EXPECT_GT(marquee.Duration(), first) << "a longer line takes longer at the same speed";
    EXPECT_FLOAT_EQ(marquee.MyText.X, 600) << "from the right edge again";
    // The first move's end would have hidden the strip by now.
    Step(static_cast<int>(first * 25) - 8);
    // About 3 steps past the end of the first run, counted from its start, but still 7 short of
    // that same length for the second run.
    EXPECT_TRUE(marquee.IsVisible());

    // Without a name the strip keeps the bare colon, while the system tab shows the text alone, as
    // it does for 系统.
    server.Push(kShout, {{2, "无名"}});
    EXPECT_EQ(marquee.MyText.Text, ":无名");
    Step(1);
    EXPECT_THAT(SystemTab(), ElementsAre("柳如烟:第一声", "一条长得多的第二声消息", "无名"));
}

TEST_F(BellTest, TheSiegeConnectionRingsTooAndTheDialogSendsWhatIsTyped) {
    ConnectSiege();
    siege_server.Push(kShout, {{1, "守城官"}, {2, "敌军来袭"}});
    Step(1);
    EXPECT_THAT(SystemTab(), ElementsAre("守城官:敌军来袭"));

    server.Take();
    chat.打开千里传音.Execute();
    Step(5);
    auto& dialog = *视图_铃铛发送界面::Instance;
    EXPECT_TRUE(dialog.IsVisible());
    // An empty text is sent too; the dialog does not hold it back.
    dialog.点击确定发送.Execute();
    dialog.Content = "<img src=\"file:///etc/passwd\">";
    dialog.点击确定发送.Execute();
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{3412}, {{1, ""}}),
                                       Request(OperationEventCode{3412}, {{1, "<img src=\"file:///etc/passwd\">"}})}));
    EXPECT_TRUE(dialog.IsVisible()) << "the dialog stays, with its text";
}

}  // namespace
}  // namespace vesk::test
