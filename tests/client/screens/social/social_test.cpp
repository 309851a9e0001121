/*
 * Pushes chat lines, voice results and player menus at the social screens and checks what they
 * show and send. A line goes to the tab of its channel, and may also reach the combined tab and
 * the chat bar. The bar takes its lines from a queue that runs with time, so a test must step
 * before it reads the bar. The chat, the bar and the voice screen are loaded together, because an
 * action on one shows in another.
 */
#include "client/screens/social/chat.h"
#include "client/screens/social/chat_bar.h"
#include "client/screens/social/player_menu.h"
#include "client/screens/social/register.h"
#include "client/screens/social/voice_message.h"
#include "foundation/text/rich_text.h"
#include "shared/meta/tables.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const ObjectId kSender = ObjectId::FromNumber(7);
constexpr SubEventCode kNearby{2001}, kWorld{2004}, kSystem{2005}, kCached{2010};

struct SocialTest : ScreenTest {
    SocialTest() : ScreenTest({RegisterSocial}) {
        // Character 1 leads through its model to the icon "face"; the lines and menus pushed below
        // name character 1 and so show that icon.
        tables.Add(CharacterObject{.Id = 1, .ModelMeta = tables.Add(ModelObject{.IconPrefab = "face"})});
    }

    void Say(SubEventCode code, const std::string& text, const std::string& name = "甲") {
        server.Push(code, {{1, kSender}, {2, name}, {3, uint8_t{1}}, {4, text}});
    }
    static std::vector<std::string> Texts(const 视图_聊天频道::Channel& tab) {
        std::vector<std::string> texts;
        for (const auto& line : tab->MessageList) texts.push_back(line->Content);
        return texts;
    }
    /// What the bar shows once its queue has run dry, without the gap for the tag.
    std::vector<std::string> BarTexts() {
        // Gives the queue time to empty. The gap takes the first 9 characters of the plain text,
        // and substr throws if a line is shorter than that.
        Step(100);
        std::vector<std::string> texts;
        for (const auto& line : bar.ViewModelList) texts.push_back(RichTextToPlain(*line->Content).substr(9));
        return texts;
    }
    static Requests Line(uint8_t channel, const std::string& text) {
        return {Request(OperationEventCode{2001}, {{1, channel}, {2, text}})};
    }

    视图_聊天频道& chat = Load<视图_聊天频道>();
    视图_聊天面板& bar = Load<视图_聊天面板>();
    视图_语音消息& voice = Load<视图_语音消息>();
};

TEST_F(SocialTest, LinesReachTheirTabsAndTheBar) {
    Say(kNearby, "a");
    // A cached row is laid out otherwise than a live line: the character is under 2, the name
    // under 3 and the text under 4. The string under 5 gives no link.
    server.Push(kCached, {{2, List{ParameterTable{{1, kSender}, {2, uint8_t{1}}, {3, "乙"}, {4, "b"}, {5, "link"}}}}});
    server.Push(kSystem, {{1, "c"}});
    // From here d and e stay out of the combined tab. The bar follows the world switch alone, so
    // it loses d but still shows e. The system line c is missing from the combined tab though it
    // came before the switches went off.
    chat.显示世界频道 = chat.显示当前频道 = false;
    Say(kWorld, "d");
    Say(kNearby, "e");

    EXPECT_THAT(Texts(chat.当前频道), ElementsAre("a", "e"));
    EXPECT_THAT(Texts(chat.世界频道), ElementsAre("b", "d"));
    EXPECT_THAT(Texts(chat.系统频道), ElementsAre("c"));
    EXPECT_THAT(Texts(chat.综合频道), ElementsAre("a", "b"));
    EXPECT_THAT(BarTexts(), ElementsAre("[甲] a", "[乙] b", " c", "[甲] e"));
    EXPECT_EQ(chat.世界频道->MessageList[0]->Sprite, "face");
    EXPECT_FALSE(chat.世界频道->MessageList[0]->HasLink);

    bar.ViewModelList[2]->ClickCommand.Execute();
    Step(10);
    EXPECT_TRUE(chat.IsVisible());
    EXPECT_EQ(chat.ActiveChannel, ChatChannelTypeCode::系统);
}

TEST_F(SocialTest, ALineKnowsTheColourOfItsChannelsTag) {
    Say(kNearby, "a");
    Say(kWorld, "b");
    server.Push(kSystem, {{1, "c"}});
    Step(100);
    const auto tag = [](const auto& line) { return std::pair<bool, bool>(line->FromSystem, line->FromWorld); };
    const std::vector<std::pair<bool, bool>> nearby_world_system = {{false, false}, {false, true}, {true, false}};
    std::vector<std::pair<bool, bool>> in_bar, in_tabs;
    for (const auto& line : bar.ViewModelList) in_bar.push_back(tag(line));
    for (const auto& tab : {chat.当前频道, chat.世界频道, chat.系统频道}) in_tabs.push_back(tag(tab->MessageList[0]));
    EXPECT_EQ(in_bar, nearby_world_system);
    EXPECT_EQ(in_tabs, nearby_world_system);
}

TEST_F(SocialTest, EachTabShowsItsOwnLinesAndOnlyTheCombinedOneItsFilters) {
    for (const auto& [tab, filters] : {std::pair{chat.当前频道, false}, std::pair{chat.世界频道, false},
                                       std::pair{chat.系统频道, false}, std::pair{chat.综合频道, true}}) {
        tab->ClickCommand.Execute();
        EXPECT_EQ(chat.ShowFilters, filters) << *tab->ChannelName;
        // No line has been pushed in this test, so the lists are alike in content; the address of
        // the tab's own list is what tells them apart.
        EXPECT_EQ(tab->FindMember("MessageList")->Read(), BoundValue(&tab->MessageList)) << *tab->ChannelName;
        EXPECT_EQ(tab->FindMember("ScrollRect")->Read(), BoundValue(Handle<Bindable>(&tab->ScrollRect)));
    }
}

TEST_F(SocialTest, ATabKeepsFiftyLinesAndTheBarLetsInTwoASecond) {
    // The 51st line pushes out the first, so the tab then begins with 2.
    for (int line = 1; line <= 51; ++line) Say(kNearby, std::to_string(line));
    EXPECT_EQ(Texts(chat.当前频道).size(), 50u);
    EXPECT_EQ(Texts(chat.当前频道).front(), "2");
    Step(26);
    EXPECT_EQ(bar.ViewModelList.size(), 2u);
    // With the 100 steps in BarTexts the rest of the queue runs through, and the last five lines
    // are what is left.
    Step(700);
    EXPECT_THAT(BarTexts(), ElementsAre("[甲] 47", "[甲] 48", "[甲] 49", "[甲] 50", "[甲] 51"));
}

TEST_F(SocialTest, TheBarShowsPlayersMarkupLiterallyAndColoursTheSystems) {
    // BarTexts strips markup, so tags that still show were taken literally, while the system's red
    // was real markup and is gone.
    Say(kWorld, "<color=red>假</color>", "</color>乙");
    server.Push(kSystem, {{1, "<color=red>真</color>"}});
    EXPECT_THAT(BarTexts(), ElementsAre("[</color>乙] <color=red>假</color>", " 真"));
}

TEST_F(SocialTest, ThePortraitBarHasNoWorldLines) {
    device.orientation = Orientation::Portrait;
    Say(kWorld, "a");
    Say(kNearby, "b");
    EXPECT_THAT(BarTexts(), ElementsAre("[甲] b"));
}

TEST_F(SocialTest, SendsOnTheActiveTabAndRefusesAnEmptyLine) {
    chat.PressReturn.Execute();
    EXPECT_THAT(TakeToasts(), IsEmpty());
    chat.SendMessage.Execute();
    EXPECT_THAT(TakeToasts(), ElementsAre("不能发送空消息"));

    chat.SwitchChannel(ChatChannelTypeCode::综合);
    // The later switch counts, so the line goes out on channel 5. Sending adds nothing to the
    // combined tab by itself.
    chat.SwitchChannel(ChatChannelTypeCode::帮派);
    chat.InputField = "好";
    chat.PressReturn.Execute();
    EXPECT_EQ(server.Take(), Line(5, "好"));
    EXPECT_EQ(chat.InputField, "");
    EXPECT_THAT(Texts(chat.综合频道), IsEmpty());
}

TEST_F(SocialTest, AVoiceMessageIsSentAsTextOrFailsWithItsReason) {
    // Each row is the chosen name, the channel number sent and the tab's place. 跨服 has no place,
    // hence -1, and abc, which names no channel, goes out on channel 2.
    for (const auto& [tab, channel, place] : {std::tuple{"跨服", 6, -1}, {"当前", 1, 1}, {"abc", 2, 0}}) {
        // A pass leaves the microphone pressed, so it is released first to make each press a
        // change from false to true.
        bar.Microphone.Pressed = false;
        bar.Microphone.Pressed = true;
        视图_语音消息::录音完成("path", "id", "你好");
        voice.OnClickChannelType.Execute(std::string(tab));
        EXPECT_EQ(voice.PageIndex, place) << "the place of the channel's tab";
        voice.发送录音.Execute();
        EXPECT_EQ(server.Take(), Line(channel, "你好"));
        EXPECT_FALSE(voice.IsVisible());
    }
    TakeToasts();
    voice.按下话筒();
    // The braces must come out unchanged, which shows that the reason is not used as a format
    // string.
    视图_语音消息::录音失败("error {0}");
    EXPECT_THAT(TakeToasts(), ElementsAre("error {0}"));
    EXPECT_FALSE(voice.IsVisible());
}

TEST_F(SocialTest, AMenuOffersTheKnownActionsAndSendsTheChosenOne) {
    auto& stranger = Load<视图_玩家详情>();
    auto& friends = Load<视图_好友详情>();
    const std::tuple<SubEventCode, PlayerMenu&, UiView&> menus[] = {
        {SubEventCode{2500}, stranger, *stranger.DetailView}, {SubEventCode{2614}, friends, *friends.View}};
    for (const auto& [code, menu, view] : menus) {
        // 9999 is no known action and the text is no number, so two of the four remain and index 1
        // is 2501.
        const List actions{int16_t{2601}, int16_t{9999}, "text", int16_t{2501}};
        server.Push(code, {{1, kSender}, {2, 10086}, {3, uint8_t{1}}, {4, "甲"}, {6, actions}});
        EXPECT_TRUE(view.IsVisible());
        EXPECT_EQ(menu.PlayerId, "10086");
        EXPECT_EQ(menu.FactionName, "");
        EXPECT_EQ(menu.Sprite, "face");
        ASSERT_EQ(menu.ItemList.size(), 2u);
        EXPECT_EQ(menu.ItemList[0]->Title, "添加好友");

        menu.ItemList[1]->ClickCommand.Execute();
        EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{2501}, {{1, kSender}})});
        EXPECT_FALSE(view.IsVisible());
    }
}

}  // namespace
}  // namespace vesk::test
