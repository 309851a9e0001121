/*
 * Checks the tower screen by pushing whole pages and reading the rows it builds from them. A page
 * index fixes both the current floor and the ten floors on show, while the ranking, the props and
 * the own rank arrive in the same push. The challenge test goes the other way and reads the
 * requests sent.
 */
#include "client/screens/competitive/tower.h"

#include "client/screens/competitive/register.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

struct TowerTest : ScreenTest {
    TowerTest() : ScreenTest({RegisterCompetitive}) {}

    static ParameterTable Climber(uint8_t rank, const std::string& name, uint8_t floor = 20) {
        return {{1, rank}, {2, name}, {3, floor}, {4, uint8_t{9}}};
    }
    void PushPage(uint8_t index, List climbers = {}, List items = {}, int16_t rank = 0) {
        server.Push(SubEventCode{3419},
                    {{1, index}, {2, std::move(climbers)}, {3, std::move(items)}, {4, rank}, {5, uint8_t{4}}});
    }
    // Flattens the rows to floor and status pairs in list order, so that a case can check the
    // page's ends and each row between.
    std::vector<std::pair<int32_t, 视图_通天塔::FloorStatusType>> Page() const {
        std::vector<std::pair<int32_t, 视图_通天塔::FloorStatusType>> page;
        for (const auto& row : screen.FloorItemList) page.emplace_back(row->Floor, row->Status);
        return page;
    }

    // Before the screen, which looks its activity up as it starts.
    bool with_tables = [this] {
        tables.Add(ActivityObject{.Id = 9, .Name = "通天塔"});
        tables.Add(PropObject{.Id = 174, .Icon = "宝石"});
        return true;
    }();
    视图_通天塔& screen = Load<视图_通天塔>();
};

TEST_F(TowerTest, APageAdvancesBySevenFloorsAndShowsTen) {
    struct Case {
        uint8_t index;
        int32_t floor, first;
    };
    // The index counts from 0: floor = index + 1 and first = index / 7 * 7 + 1. Index 13 gives
    // floor 14 on the page from 8 to 17; index 14 starts the next page at 15, so neighbouring
    // pages share three floors.
    for (const Case& c : {Case{0, 1, 1}, Case{6, 7, 1}, Case{7, 8, 8}, Case{13, 14, 8}, Case{14, 15, 15}}) {
        SCOPED_TRACE(c.index);
        PushPage(c.index);
        EXPECT_EQ(*screen.Floor, c.floor);
        const auto page = Page();
        ASSERT_EQ(page.size(), 10u);
        EXPECT_EQ(page.front().first, c.first);
        EXPECT_EQ(page.back().first, c.first + 9);
        for (const auto& [floor, status] : page) {
            using enum 视图_通天塔::FloorStatusType;
            EXPECT_EQ(status, floor < c.floor ? 已完成 : floor == c.floor ? 进行中 : 未达到) << floor;
        }
    }
}

TEST_F(TowerTest, TheTopThreeAreUpdatedInPlaceAndTheOwnRankReadsUnrankedAtZeroOrLess) {
    // The fourth climber and prop 999, which has no PropObject, end up without a row.
    PushPage(3, {Climber(1, "赵云"), Climber(2, "马超"), Climber(3, "黄忠"), Climber(4, "魏延")},
             {int16_t{174}, int16_t{999}}, -1);
    EXPECT_EQ(*screen.Rank, "未入榜");
    ASSERT_EQ(screen.PropItemList.size(), 1u);
    EXPECT_EQ(*screen.PropItemList[0]->Sprite, "宝石");

    // Only rank 2 is named. The rows for ranks 1 and 3 stay in the list but turn inactive, the
    // first still holding 赵云, while the prop list is emptied.
    PushPage(3, {Climber(2, "张辽", 30)}, {}, 12);
    EXPECT_EQ(*screen.Rank, "12");
    ASSERT_EQ(screen.RankItemList.size(), 3u);
    EXPECT_FALSE(screen.RankItemList[0]->Active);
    EXPECT_EQ(*screen.RankItemList[0]->PlayerName, "赵云");
    EXPECT_TRUE(screen.RankItemList[1]->Active);
    EXPECT_EQ(*screen.RankItemList[1]->PlayerName, "张辽");
    EXPECT_EQ(*screen.RankItemList[1]->MaxFloor, 30);
    EXPECT_FALSE(screen.RankItemList[2]->Active);
    EXPECT_TRUE(screen.PropItemList.empty());
    EXPECT_EQ(*screen.RemainDays, 4);
}

TEST_F(TowerTest, TheChallengeAsksTheTowersMenuWhateverTheFloor) {
    OpenNode("其他", "通天塔");
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3419})});
    PushPage(13);
    screen.开始挑战.Execute();
    PushPage(2);
    screen.开始挑战.Execute();
    const auto challenge = Request(OperationEventCode{3404}, {{1, uint8_t{9}}, {2, uint8_t{110}}});
    EXPECT_EQ(server.Take(), (Requests{challenge, challenge}));
}

}  // namespace
}  // namespace vesk::test
