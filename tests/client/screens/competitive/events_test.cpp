/*
 * Covers two event screens: the duel king, with its stage tabs and list of generals, and the
 * lords' melee, with its battle records, ranking and saved slots. Tests push a result list, then
 * compare the rows and the requests that their commands send. Each fixture loads only the screen
 * it needs.
 */
#include "client/screens/competitive/events.h"

#include "client/screens/competitive/register.h"
#include "shared/meta/rows/generals.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

struct DuelKingTest : ScreenTest {
    DuelKingTest() : ScreenTest({RegisterCompetitive}) { tables.Add(AnimalObject{.Id = 4, .AnimalName = "赵云"}); }

    视图_我是单挑王& screen = Load<视图_我是单挑王>();
};

TEST_F(DuelKingTest, TheStageChosenLastIsAskedForAgainAndANameThatIsNoStageIsTheFirst) {
    OpenNode("联赛", "我是单挑王");
    // Opening the page asks for stage 0, and 八强 then asks for stage 3.
    screen.ClickPageTab.Execute(std::string("八强"));
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{3746}, {{1, uint8_t{0}}}),
                                       Request(OperationEventCode{3746}, {{1, uint8_t{3}}})}));
    // Leaving the page must not forget the stage: on return the first request carries 3 again. 十六
    // matches no stage name in full, so it falls back to 0.
    OpenNode("联赛", "default");
    OpenNode("联赛", "我是单挑王");
    screen.ClickPageTab.Execute(std::string("十六"));
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{3746}, {{1, uint8_t{3}}}),
                                       Request(OperationEventCode{3746}, {{1, uint8_t{0}}})}));
}

TEST_F(DuelKingTest, AGeneralWithoutABattleOrATableRowIsStillShown) {
    const ObjectId battle = ObjectId::FromNumber(0xd1);
    // The second row has an id without a table row, no result key and an empty battle id. It still
    // takes a place in the list, with an empty name and no video.
    server.Push(SubEventCode{3764}, {{1, List{ParameterTable{{1, int16_t{4}}, {2, true}, {3, battle}},
                                              ParameterTable{{1, int16_t{99}}, {3, ObjectId()}}}}});
    ASSERT_EQ(screen.ViewModelList.size(), 2u);
    EXPECT_EQ(screen.ViewModelList[0]->Name, "赵云");
    EXPECT_TRUE(screen.ViewModelList[0]->HasVideo);
    EXPECT_EQ(screen.ViewModelList[1]->Name, "");
    EXPECT_FALSE(screen.ViewModelList[1]->HasVideo);
    server.Take();
    screen.ViewModelList[1]->ClickCommand.Execute();  // asked all the same, with the empty id
    screen.ViewModelList[0]->ClickCommand.Execute();
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{5001}, {{1, ObjectId()}}),
                                       Request(OperationEventCode{5001}, {{1, battle}})}));
}

TEST_F(DuelKingTest, AWinnerAdvancesButOnTheChampionsStageHasWonTheEvent) {
    const List generals{ParameterTable{{1, int16_t{4}}, {2, true}}, ParameterTable{{1, int16_t{4}}, {2, false}}};
    server.Push(SubEventCode{3764}, {{1, generals}});
    EXPECT_EQ(screen.ViewModelList[0]->Result, "晋级");
    EXPECT_EQ(screen.ViewModelList[1]->Result, "淘汰");
    // The wording depends on the chosen stage, so the same two rows are pushed again under 冠军.
    // Only the winner's word changes; the loser reads 淘汰 on both stages.
    screen.ClickPageTab.Execute(std::string("冠军"));
    server.Push(SubEventCode{3764}, {{1, generals}});
    EXPECT_EQ(screen.ViewModelList[0]->Result, "夺冠");
    EXPECT_EQ(screen.ViewModelList[1]->Result, "淘汰");
}

struct LordsMeleeTest : ScreenTest {
    LordsMeleeTest() : ScreenTest({RegisterCompetitive}) {}

    视图_诸侯混战& screen = Load<视图_诸侯混战>();
};

TEST_F(LordsMeleeTest, APanelWithoutBattlesStillRanksAndASlotIsSavedByItsNumber) {
    server.Push(SubEventCode{3472},
                {{1, int32_t{90}}, {3, List{ParameterTable{{1, ObjectId::FromNumber(1)}, {2, "甘宁"}}}}});
    EXPECT_EQ(screen.RecordList.size(), 1u);
    // This push has neither score nor battles. Both are reset, 90 to 0 and one record to none, so
    // nothing of the previous panel is left beside the new ranking.
    server.Push(SubEventCode{3472}, {{4, List{ParameterTable{{1, "甘宁"}, {2, int32_t{200}}, {3, int32_t{1}}}}}});
    EXPECT_TRUE(screen.RecordList.empty());
    ASSERT_EQ(screen.RankList.size(), 1u);
    EXPECT_EQ(screen.RankList[0]->PlayerName, "甘宁");
    EXPECT_EQ(screen.Score, 0);

    server.Take();
    screen.保存配置4.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3474}, {{1, uint8_t{4}}})});
}

}  // namespace
}  // namespace vesk::test
