/*
 * Feeds the achievement panel pushed server events and checks its lines, its score and the
 * requests its buttons send. The line builder writes rows in the key layout of the full list, and
 * each test pushes such rows before it reads the screen. Sent requests gather in the test server
 * until Take removes them, so a test empties it before the step it wants to measure.
 */
#include "client/screens/competitive/achievement_panel.h"

#include "client/screens/competitive/register.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

struct AchievementPanelTest : ScreenTest {
    AchievementPanelTest() : ScreenTest({RegisterCompetitive}) {}

    // The full list has type at key 2 and description at key 3, while the add push 7005 has them
    // at 6 and 2, so this helper can't build an add.
    static ParameterTable Line(int32_t id, uint8_t type, int32_t mine, int32_t target, bool received = false) {
        return {{1, id},   {2, type},   {3, std::string("成就") + std::to_string(id)},
                {4, mine}, {5, target}, {6, received}};
    }
    void PushList(List lines, int32_t score = 30) {
        server.Push(SubEventCode{7001}, {{1, std::move(lines)}, {2, score}});
    }

    视图_成就面板& screen = Load<视图_成就面板>();
};

TEST_F(AchievementPanelTest, ALineIsGreenOnceItsTargetIsReached) {
    OpenNode("其他", "成就面板");
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{7001})});
    // 10 of 10 is reached and unclaimed, 9 of 10 falls short, and 12 of 10 is reached but already
    // received, so it can't be claimed again.
    PushList({Line(1, 1, 10, 10), Line(2, 2, 9, 10), Line(3, 3, 12, 10, true)});
    ASSERT_EQ(screen.ItemList.size(), 3u);
    EXPECT_EQ(*screen.Score, 30);
    EXPECT_TRUE(screen.ItemList[0]->Achieved);
    EXPECT_EQ(*screen.ItemList[0]->Color, (Color{0, 255, 0, 255}));
    EXPECT_TRUE(screen.ItemList[0]->Claimable);
    EXPECT_FALSE(screen.ItemList[1]->Achieved);
    EXPECT_EQ(*screen.ItemList[1]->Color, (Color{255, 0, 0, 255}));
    EXPECT_FALSE(screen.ItemList[2]->Claimable);
    EXPECT_EQ(*screen.ItemList[1]->Progress, "9/10");
}

TEST_F(AchievementPanelTest, AnAddReplacesTheLineOfItsCategoryAndNeverAppends) {
    PushList({Line(40, 15, 3, 10), Line(50, 1, 1, 3)});
    // Description 2, progress 3, target 4, claimed 5, type 6.
    server.Push(SubEventCode{7005}, {{1, int32_t{41}},
                                     {2, std::string("更上层楼")},
                                     {3, int32_t{10}},
                                     {4, int32_t{20}},
                                     {5, false},
                                     {6, uint8_t{15}}});
    // No line held has type 7, so this add has nothing to replace and the count stays at two.
    server.Push(SubEventCode{7005}, {{1, int32_t{99}}, {6, uint8_t{7}}});
    ASSERT_EQ(screen.ItemList.size(), 2u);
    EXPECT_EQ(screen.ItemList[0]->Id, 41);
    EXPECT_EQ(*screen.ItemList[0]->Desc, "更上层楼");
    EXPECT_EQ(*screen.ItemList[0]->MyAmount, 10);
    EXPECT_EQ(*screen.ItemList[0]->TargetAmount, 20);

    // Id 40 gave way to 41 in the add above, so this claim matches no line.
    server.Push(SubEventCode{7004}, {{1, int32_t{40}}});
    EXPECT_EQ(screen.ItemList.size(), 2u);
    server.Take();
    screen.ItemList[0]->ReceiveCommand.Execute();
    screen.ItemList[1]->CheckCommand.Execute();
    screen.ItemList[1]->MoreCommand.Execute();
    // Three commands ran but only two requests are expected: MoreCommand sends nothing.
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{7003}, {{1, int32_t{41}}}),
                                       Request(OperationEventCode{7002}, {{1, int32_t{50}}})}));

    server.Push(SubEventCode{7004}, {{1, int32_t{50}}});
    server.Push(SubEventCode{7006}, {{1, int32_t{75}}});
    ASSERT_EQ(screen.ItemList.size(), 1u);
    EXPECT_EQ(*screen.Score, 75);
}

}  // namespace
}  // namespace vesk::test
