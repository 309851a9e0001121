/*
 * Checks the main screen's displays by pushing numbered server events or executing commands and
 * reading the views' properties directly. HudTest brings the world and its tables, while the dock
 * button tests register a smaller set of screens, because there the presence of a screen decides
 * what is shown. Views are reached through their static Instance. Steps within a test build on
 * each other: values left by one push are often what the next expectation relies on.
 */
#include "client/net/session_news.h"
#include "client/ui/framework/navigation.h"
#include "client/world/hud/attribute_tip.h"
#include "client/world/hud/dock.h"
#include "client/world/hud/hud.h"
#include "client/world/hud/opening_story.h"
#include "client/world/hud/task_bar.h"
#include "engine/platform/preferences.h"
#include "shared/meta/rows/characters.h"
#include "tests/client/world/hud/hud_test.h"

namespace vesk::test {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

TEST_F(HudTest, TheHerosDetailsFillThePortraitAndTheBars) {
    EXPECT_THAT(opening_requests, IsSupersetOf({Request(OperationEventCode{110}), Request(OperationEventCode{3400})}));
    tables.Add(ModelObject{.Id = 8, .Name = "金甲", .IconPrefab = "金甲像"});
    // Class 1 gets model 7 as its look, the fallback when a skin is unknown.
    tables.Add(CharacterObject{.Id = 1, .ModelMeta = model});
    // Sends a full record with 3 of 4 experience, 50 of 200 health and a mana maximum of 0.
    const auto details = [&](uint8_t type, int16_t skin, uint8_t country) {
        server.Push(SubEventCode{110}, {{4, type},
                                        {5, 32},
                                        {6, int64_t{3}},
                                        {7, int64_t{4}},
                                        {13, CreatureAttribute{.Hp = 50, .HpMax = 200, .Mp = 9, .MpMax = 0}},
                                        {24, country},
                                        {35, skin}});
    };
    视图_HUD& hud = *视图_HUD::Instance;
    const auto bars = [&] { return std::vector{*hud.PlayerHpBar, *hud.PlayerMpBar, *hud.PlayerExpBar}; };

    EXPECT_EQ(hud.PlayerLevelText, "") << "no level yet";
    details(1, 99, 0);
    EXPECT_EQ(hud.PlayerLevelText, "32");
    // Skin 99 has no model, so the class's picture is used, and country 0 adds no name to it.
    EXPECT_EQ(*hud.PlayerSprite + *hud.CountryName, "老者像");
    // 50/200 gives 0.25 and 3/4 gives 0.75. A maximum of 0 must give an empty bar instead of a
    // division by zero.
    EXPECT_THAT(bars(), ElementsAre(0.25f, 0, 0.75f));
    EXPECT_EQ(hud.PlayerName, *HeroIdentity::HeroName) << "a record without a name";
    server.Push(SubEventCode{110}, {{3, "常山赵子龙"}});
    EXPECT_EQ(hud.PlayerName, "常山赵子龙") << "a renamed hero";
    details(1, 8, 3);
    EXPECT_EQ(*hud.PlayerSprite + *hud.CountryName, "金甲像吴");
    EXPECT_EQ(hud.CountryIndex, 3);

    // An unknown class, and no attributes.
    server.Push(SubEventCode{110}, {{4, uint8_t{9}}, {5, 33}, {35, kModel}});
    EXPECT_EQ(*hud.PlayerSprite + *hud.CountryName, "金甲像吴");
    EXPECT_EQ(hud.PlayerLevel, 33);
    EXPECT_THAT(bars(), ElementsAre(0.25f, 0, 0.75f));

    // Keys 3 and 4 are percentages here: 50 becomes 0.5, and 200 becomes 2, as the value is not
    // capped at a full bar. Experience is not part of this push.
    server.Push(SubEventCode{116}, {{1, kModel}, {2, int16_t{40}}, {3, uint8_t{50}}, {4, uint8_t{200}}});
    EXPECT_TRUE(hud.PlayerSprite == "老者像" && hud.PlayerLevel == 40);
    EXPECT_THAT(bars(), ElementsAre(0.5f, 2, 0.75f));
    // These pushes carry a current value and its maximum, one bar each: 1/8, 1/4 and 1/2.
    server.Push(SubEventCode{1115}, {{1, 1}, {2, 8}});
    server.Push(SubEventCode{1116}, {{1, 1}, {2, 4}});
    server.Push(SubEventCode{117}, {{1, int64_t{1}}, {2, int64_t{2}}});
    EXPECT_THAT(bars(), ElementsAre(0.125f, 0.25f, 0.5f));
}

TEST_F(HudTest, TheGeneralShowsWhileOneFights) {
    视图_HUD& hud = *视图_HUD::Instance;
    const auto state = [&] {
        return Format("{0} {1} {2} {3} {4}", hud.HasActiveAnimal, hud.AnimalSprite, hud.AnimalLevel, hud.AnimalHpBar,
                      hud.AnimalMpBar);
    };
    // Each row is applied on top of the state left by the rows before it, so the order matters.
    const std::tuple<int16_t, ParameterTable, const char*> steps[] = {
        {134, {{1, kModel}, {2, int16_t{5}}, {3, uint8_t{50}}, {4, uint8_t{25}}}, "True 老者像 5 0.5 0.25"},
        {1201, {{1, 3}, {2, 4}}, "True 老者像 5 0.75 0.25"},
        {1202, {{1, 4}, {2, 4}}, "True 老者像 5 0.75 1"},
        {125, {{2, false}}, "False  0 0 0"},
        {125, {{2, true}}, "True  0 0 0"},
        {134, {{1, int16_t{99}}, {2, int16_t{6}}}, "False  6 0 0"},
    };
    for (const auto& [code, push, expected] : steps) {
        server.Push(SubEventCode{code}, push);
        EXPECT_EQ(state(), expected) << code;
    }
}

TEST_F(HudTest, EachPushLightsItsOwnDotOnAnEnabledDock) {
    视图_Dock& dock = *视图_Dock::Instance;
    const std::pair<int16_t, const Property<bool>&> dots[] = {
        {3301, dock.FactionAlert}, {3435, dock.ShowFiliRedPoint}, {3449, dock.显示福利基金按钮},
        {8001, dock.成就按钮红点}, {8002, dock.商城按钮红点},     {8003, dock.活动按钮红点},
        {8004, dock.福利按钮红点}, {8005, dock.主城按钮红点},     {8006, dock.攻城按钮红点},
        {8008, dock.抽奖按钮红点}, {8009, dock.抽奖累积按钮红点}};
    dock.SetEnabled(false);
    // Sent to a disabled dock, this must be lost: the loop below expects the dot of 8001 to be
    // dark before its own push.
    server.Push(SubEventCode{8001});
    dock.SetEnabled(true);
    for (const auto& [code, dot] : dots) {
        // Checked before the push, this also proves that none of the codes sent earlier lit this
        // dot.
        EXPECT_FALSE(*dot) << code;
        server.Push(SubEventCode{code});
        EXPECT_TRUE(*dot) << code;
    }
}

TEST_F(HudTest, TheDockKnowsHomeAndSaysWhyItChangesServer) {
    视图_Dock& dock = *视图_Dock::Instance;
    // The reason is set along with the request, so that the disconnect which follows can be told
    // from a lost connection.
    dock.进入跨服.Execute();
    EXPECT_EQ(*GameManager::DisconnectReason, ClientDisconnectReason{3});
    dock.返回本服.Execute();
    EXPECT_EQ(*GameManager::DisconnectReason, ClientDisconnectReason{4});
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{6101}), Request(OperationEventCode{6100})}));

    // Map 18 counts as home and map 2 does not.
    LoadMap(18);
    EXPECT_TRUE(*dock.AtHome);
    LoadMap(2);
    EXPECT_FALSE(*dock.AtHome);
}

TEST_F(HudTest, TheDockStaysBehindOtherScreensButLeavesForABattle) {
    // Adds two flags: 2 means that both the dock and the task bar are visible, 0 that neither is.
    const auto shown = [] { return Views::Find("Dock")->IsVisible() + 视图_任务栏::Instance->IsVisible(); };
    OpenNode("Dock", "非战斗边栏");
    // Opening another screen leaves both where they are, unlike the battle below.
    OpenNode("地图", "小地图");
    EXPECT_EQ(shown(), 2);
    BattleStartMessage::Trigger();
    EXPECT_EQ(shown(), 0);
    // The battle also closes the minimap and folds the left group. Afterwards the group opens
    // again.
    EXPECT_FALSE(Views::Find("小地图")->IsVisible() || 视图_Dock::Instance->LeftGroupOpen);
    BattleEndMessage::Trigger();
    EXPECT_EQ(shown(), 2);
    EXPECT_TRUE(*视图_Dock::Instance->LeftGroupOpen);
}

// Registers the HUD with a handful of extra screens. A button whose screen is not registered stays
// hidden, so these nodes determine which buttons the tests can meet.
struct DockButtonsTest : ScreenTest {
    static void AddNodes() {
        for (const char* node : {"等级礼包", "充值", "管理员面板"}) Screens::Node("其他", node);
        for (const char* node : {"帮派列表", "帮派内政"}) Screens::Node("帮派", node);
    }
    // Lists the visible buttons in order, each followed by a space, with a star after a name that
    // wears a dot: "福利* 充值 ".
    static std::string Shown(const ObservableList<DockButton>& buttons) {
        std::string names;
        for (const auto& button : buttons) {
            if (button->Shown) names += *button->Name + (button->Dot ? "* " : " ");
        }
        return names;
    }

    DockButtonsTest() : ScreenTest({RegisterHud, AddNodes}) {}
};

TEST_F(DockButtonsTest, AButtonNeedsItsNodeAndItsFlagAndADrawerWearsItsButtonsDots) {
    视图_Dock& dock = *视图_Dock::Instance;
    EXPECT_EQ(Shown(dock.MainGroup) + Shown(dock.LeftGroup), "更多 福利 ");
    GameManager::CanPay = true;
    // The flag is a plain value, so the message is sent after setting it to have the dock look at
    // it again.
    Messages::Send(ServerStatusChangedMessage());
    server.Push(SubEventCode{3435});
    // The event belongs to a button inside the drawer, and 福利, which opens that drawer, wears the
    // dot on its behalf.
    EXPECT_EQ(Shown(dock.LeftGroup), "福利* 充值 ");

    const ObservableList<DockButton>& drawer = DockDrawer::Instance->ItemList;
    dock.MainGroup[0]->Target.Click.Execute();
    EXPECT_EQ(Shown(drawer), "");
    // Both preferences are needed for 管理. The drawer is opened anew after each change, as its list
    // is made up on the click.
    Preferences::SetInt("GameManager", 1);
    dock.MainGroup[0]->Target.Click.Execute();
    EXPECT_EQ(Shown(drawer), "") << "a game master out of administrator mode";
    Preferences::SetInt("AdminModel", 1);
    dock.MainGroup[0]->Target.Click.Execute();
    EXPECT_EQ(Shown(drawer), "管理 ");

    dock.LeftGroup[0]->Target.Click.Execute();
    ASSERT_EQ(Shown(drawer), "等级礼包* ");
    drawer[0]->Target.Click.Execute();
    // Visiting the screen puts out the dot on the button and on its drawer, and closes the drawer.
    StepUntil([] { return Graphs::Find("其他")->IsAt("等级礼包"); });
    EXPECT_EQ(Shown(dock.LeftGroup), "福利 充值 ");
    EXPECT_FALSE(DockDrawer::Instance->IsVisible());
}

TEST_F(DockButtonsTest, TheFactionButtonLeadsToTheOwnFactionOnceThereIsOne) {
    视图_Dock& dock = *视图_Dock::Instance;
    const auto faction_button = dock.MenuGroup.Find([](const DockButton& button) { return *button.Name == "帮派"; });
    ASSERT_TRUE(faction_button);
    // Clicks and waits up to two seconds for the screen. The graph may not exist before its first
    // use, hence the check before IsAt.
    const auto opens = [&](const char* node) {
        faction_button->Target.Click.Execute();
        return StepUntil([&] { return Graphs::Find("帮派") && Graphs::Find("帮派")->IsAt(node); }, 2);
    };
    EXPECT_TRUE(opens("帮派列表"));
    // Key 2 set to 1 marks membership and makes the button lead to the faction's own screen; 0
    // below undoes it.
    server.Push(SubEventCode{2807}, {{1, ParameterTable{{2, "卧龙岗"}}}, {2, uint8_t{1}}});
    EXPECT_TRUE(opens("帮派内政"));
    server.Push(SubEventCode{2807}, {{2, uint8_t{0}}});
    EXPECT_TRUE(opens("帮派列表")) << "after leaving";
}

TEST_F(HudTest, AttributeChangesComeOutOneByOneAndFade) {
    const auto& lines = 视图_属性提升提示::Instance->ItemViewModel;
    // Seven changes yield five lines: a start from 0 and an unchanged value show nothing. In
    // percent mode 100 points make 1%, so 1000 to 1150 reads +1.5%. The last row gains 2147483649,
    // which does not fit into 32 bits.
    const std::tuple<int32_t, int32_t, bool> changes[] = {{200, 320, false},     {0, 320, false},    {320, 200, false},
                                                          {5, 5, false},         {1000, 1150, true}, {300, 100, true},
                                                          {-2, INT32_MAX, false}};
    for (const auto& [before, now, percent] : changes) 视图_属性提升提示::ShowMessage("攻击", before, now, percent);

    std::vector<std::string> values;
    std::vector<bool> gains;
    for (int turn = 0; turn < 5; ++turn) {
        // The lines come one after another, so each turn waits for the newest to differ from the
        // one recorded last.
        StepUntil(
            [&] { return !lines.empty() && (values.empty() || lines[lines.size() - 1]->ValueString != values.back()); },
            0.4);
        values.push_back(lines[lines.size() - 1]->ValueString);
        gains.push_back(lines[lines.size() - 1]->Gain);
    }
    EXPECT_THAT(values, ElementsAre("+120", "-120", "+1.5%", "-2%", "+2147483649"));
    EXPECT_THAT(gains, ElementsAre(true, false, true, false, true)) << "which picks the colour and the arrow";
    EXPECT_TRUE(视图_属性提升提示::Instance->IsVisible());
    // Old lines have to remove themselves without further messages.
    StepUntil([&] { return lines.empty(); }, 3);
}

TEST_F(HudTest, TheOpeningStoryReportsItsSecondTapAndStartsAfresh) {
    OpenNode("其他", "初始剧情");
    视图_初始剧情& story = *视图_初始剧情::Instance;
    // The first tap just turns the page from step 1 to step 2. The second one reports to the
    // server and closes the story.
    story.点击屏幕.Execute();
    EXPECT_TRUE(!story.Step1 && story.Step2);
    EXPECT_EQ(server.Take(), Requests{});
    story.点击屏幕.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3457})});
    StepUntil([&] { return !story.IsVisible(); });

    // The same view is opened again, so its steps must be reset on opening or it would resume at
    // step 2.
    OpenNode("其他", "初始剧情");
    EXPECT_TRUE(story.Step1 && !story.Step2);
}

}  // namespace
}  // namespace vesk::test
