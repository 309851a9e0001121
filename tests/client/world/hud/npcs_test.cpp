/*
 * Drives the NPC menu and the target picker from outside: a pushed event or a sent message opens a
 * panel, a row's command is executed, and the test reads what reached the server and whether the
 * panel closed. Panels are reached through their static Instance, so a reference taken once stays
 * good for later openings. Take() hands over what was sent so far.
 */
#include "client/world/hud/npc_menu.h"
#include "client/world/hud/target_picker.h"
#include "tests/client/world/hud/hud_test.h"

namespace vesk::test {
namespace {

struct NpcsTest : HudTest {
    NpcsTest() { Arrive(); }

    // Pushes event 36 and steps five times before returning, so callers can read the filled panel
    // at once.
    视图_NPC交互面板& OpenMenu(ParameterTable menu = {{1, kModel}, {2, "村长"}, {3, "来了？"}, {10, List{}}}) {
        server.Push(EventCode{36}, std::move(menu));
        Step(5);
        return *视图_NPC交互面板::Instance;
    }
};

TEST_F(NpcsTest, AChoiceGoesBackWithItsActivityAndCode) {
    const List entries{ParameterTable{{1, uint8_t{3}}, {2, "买药"}, {3, uint8_t{1}}},
                       ParameterTable{{1, uint8_t{4}}, {2, "问路"}, {3, uint8_t{9}}}};
    视图_NPC交互面板& menu = OpenMenu({{1, kModel}, {2, "村长"}, {3, "来了？"}, {10, entries}});
    ASSERT_EQ(menu.ItemList.size(), 2u);
    EXPECT_EQ(*menu.Sprite + *menu.NpcName + *menu.Content + *menu.ItemList[1]->Title, "老者像村长来了？问路");
    // Row 1 came in with 4 under key 1 and 9 under key 3; they go back under keys 1 and 2.
    menu.ItemList[1]->ClickCommand.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3404}, {{1, uint8_t{4}}, {2, uint8_t{9}}})});
    EXPECT_FALSE(menu.IsVisible());

    // Model 99 yields an empty sprite and the absent key 10 an empty list, so neither the old
    // sprite nor the two old rows may linger.
    OpenMenu({{1, int16_t{99}}, {2, "路人"}});
    EXPECT_TRUE(menu.IsVisible() && menu.Sprite == "" && menu.ItemList.empty());
}

TEST_F(NpcsTest, TheMenuClosesFiveUnitsAwayOnEitherAxisOrOnAnotherMap) {
    // Each axis is judged alone: from (10,10), (14,14) is 4 off on both and stays, though about
    // 5.7 away in a straight line, while (15,10) is exactly 5 off on one and closes.
    const std::tuple<float, float, bool> walks[] = {{14, 14, true}, {6, 6, true}, {15, 10, false}, {10, 5, false}};
    for (const auto& [x, y, stays] : walks) {
        MoveHeroTo(10, 10);
        const auto& menu = OpenMenu();
        MoveHeroTo(x, y);
        EXPECT_EQ(menu.IsVisible(), stays) << x << "," << y;
    }

    // Opened at x 14, the menu survives x 18, so the distance counts from where the hero stood at
    // opening.
    MoveHeroTo(14, 10);
    const auto& menu = OpenMenu();
    MoveHeroTo(18, 10);
    LoadMap(18);
    EXPECT_TRUE(menu.IsVisible());
    LoadMap(2);
    EXPECT_FALSE(menu.IsVisible());
}

TEST_F(NpcsTest, ThePickerListsNpcsBeforePlayersAndHandsTheChoiceToTheHero) {
    AddAvatar(2, MmoTypeCode::Character, "甲");
    AddAvatar(3, MmoTypeCode::Npc, "村长");
    AddAvatar(4, MmoTypeCode::Character, "乙");
    AddAvatar(5, MmoTypeCode::Monster, "山贼");
    const auto id = ObjectId::FromNumber;
    // No avatar has id 9, so it gets no row. Monster 5 and NPC 3 come first, in reverse of the
    // order sent; players 2 and 4 follow in the order sent.
    Messages::Send(ChooseTargetMessage{{id(2), id(9), id(3), id(4), id(5)}});

    视图_选择点击目标& picker = *视图_选择点击目标::Instance;
    std::vector<std::string> rows;
    for (const auto& row : picker.ItemList)
        rows.push_back(Format("{0} {1} {2}", row->PlayerName, row->Tag, row->IsPlayer));
    ASSERT_THAT(rows, testing::ElementsAre("山贼 前往 False", "村长 交谈 False", "甲 查看 True", "乙 查看 True"));
    EXPECT_TRUE(picker.IsVisible() && picker.ItemList[1]->Sprite == "老者像");
    picker.ItemList[3]->ClickCommand.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode::玩家详情, {{1, id(4)}})});
    EXPECT_FALSE(picker.IsVisible());
}

}  // namespace
}  // namespace vesk::test
