/*
 * Feeds the team screen with pushes of event 3464 and checks the ten battle positions, the list of
 * free generals and the requests that taps produce. A push replaces the occupants but not the
 * selected position. Taps on positions and free generals work together: a position must be
 * selected first, then a tap on a free general sends him there. Clearing a position shows at once,
 * while placing a general waits for the server's next push.
 */
#include "client/screens/generals/teams.h"

#include "client/screens/generals/collection_register.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

using Texts = std::vector<std::string>;

struct TeamsTest : ScreenTest {
    TeamsTest() : ScreenTest({RegisterGeneralCollection}) {
        // The two models differ in every text so that a test can tell which one was used: 金甲将 is
        // the model that generals carry in the push by default, 白袍将 the one that the row of
        // general type 5 names.
        tables.Add(ModelObject{.Id = 2, .Name = "金甲将", .ModelPrefab = "figures/gold", .IconPrefab = "金甲"});
        const auto own =
            tables.Add(ModelObject{.Id = 1, .Name = "白袍将", .ModelPrefab = "figures/white", .IconPrefab = "白袍"});
        tables.Add(AnimalObject{.Id = 5, .AnimalName = "赵云", .PrefabModel = own});
    }
    static ObjectId Id(uint64_t number) { return ObjectId::FromNumber(number); }
    // Position 0 means free, and 1 to 10 are places in the team: 1 to 5 the back row, 6 to 10 the
    // front row. Thus 7 is 前排2 and 10 is 前排5.
    static Value General(uint64_t id, std::string name, uint8_t position, int16_t type = 5, int16_t model = 2) {
        return ParameterTable{{1, Id(id)}, {2, std::move(name)}, {3, int32_t{12}}, {4, uint8_t{0}},
                              {5, type},   {6, position},        {7, model}};
    }
    void PushTeam(uint8_t team, List generals, uint8_t task = 1) {
        server.Push(SubEventCode{3464}, {{1, team}, {2, std::move(generals)}, {3, task}});
    }
    /// The ten positions, in their order, as their names or occupants.
    Texts Positions() const {
        Texts names;
        for (const auto& entry : screen.TeamItemList) names.push_back(entry->AnimalName);
        return names;
    }
    // The lookup goes by the seat's own name, which stays the same whoever sits there. A wrong
    // name throws and so fails the test with that name.
    AnimalItemViewModel& Position(std::string_view name) {
        for (const auto& entry : screen.TeamItemList) {
            if (*entry->PositionName == name) return *entry;
        }
        throw std::out_of_range(std::string(name));
    }

    视图_武将队伍& screen = Load<视图_武将队伍>();
};

TEST_F(TeamsTest, TheCharacterKeepsItsSeatInTheFreeTeamsOnly) {
    // Before any team is known, the seat is like any other.
    EXPECT_EQ(*Position("后排3").AnimalName, "未分配");
    OpenNode("武将", "武将队伍");
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3466})});

    PushTeam(1, {General(1, "赵云", 1)});
    // The front row comes first in the list, so position 1 (后排1) is found at index 5 and the
    // character's seat, 后排3, at index 7.
    EXPECT_EQ(Positions(),
              (Texts{"未分配", "未分配", "未分配", "未分配", "未分配", "赵云", "未分配", "主角", "未分配", "未分配"}));
    EXPECT_TRUE(Position("后排3").IsReady);
    EXPECT_EQ(*Position("后排1").SeatCaption, "赵云 12级");
    EXPECT_EQ(*Position("前排1").SeatCaption, "未分配") << "an empty seat has no level";
    // In a free team the tap on the character's seat ends with the toast: it neither selects the
    // seat nor sends anything.
    Position("后排3").ClickCommand.Execute();
    EXPECT_EQ(TakeToasts(), Texts{"主角位置不可替换"});
    EXPECT_FALSE(Position("后排3").Selected);
    EXPECT_EQ(server.Take(), Requests{});

    // In the ranking team the same seat holds an ordinary general, so the tap at the end empties
    // position 3. Team 3 is page 2 since pages count from 0, and the task team still reads 队伍1.
    PushTeam(3, {General(2, "马超", 3)}, /*task=*/3);
    EXPECT_EQ(screen.PageTab, TeamTypeCode::排位赛);
    EXPECT_EQ(screen.TaskTeamId, TeamTypeCode::队伍1);
    EXPECT_EQ(std::tuple(*screen.PageIndex, *screen.TaskTeamTitle), std::tuple(2, std::string("队伍一")));
    EXPECT_EQ(*Position("后排3").AnimalName, "马超");
    Position("后排3").ClickCommand.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3468}, {{1, uint8_t{3}}})});
}

TEST_F(TeamsTest, AnOccupiedPositionIsEmptiedAtOnceAndAnEmptyOneOnlySelected) {
    PushTeam(2, {General(1, "赵云", 7)}, /*task=*/2);
    EXPECT_EQ(screen.TaskTeamId, TeamTypeCode::队伍2);
    Position("前排1").ClickCommand.Execute();
    EXPECT_TRUE(Position("前排1").Selected);
    EXPECT_EQ(server.Take(), Requests{});

    Position("前排2").ClickCommand.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3468}, {{1, uint8_t{7}}})});
    EXPECT_FALSE(Position("前排1").Selected);
    EXPECT_TRUE(Position("前排2").Selected);
    // No push has answered yet: the screen empties the seat itself when it sends the request.
    EXPECT_EQ(*Position("前排2").AnimalName, "未分配");
    EXPECT_FALSE(Position("前排2").IsReady);
    // The selection outlives the next push.
    PushTeam(2, {});
    EXPECT_TRUE(Position("前排2").Selected);
}

TEST_F(TeamsTest, AFreeGeneralGoesToTheSelectedPosition) {
    PushTeam(1, {General(1, "赵云", 0), General(2, "马超", 0)});
    ASSERT_EQ(screen.ViewModelList.size(), 2u);
    screen.ViewModelList[1]->ClickCommand.Execute();
    EXPECT_EQ(TakeToasts(), Texts{"请首先在右侧选择武将出战位置"});
    EXPECT_EQ(server.Take(), Requests{});

    Position("前排5").ClickCommand.Execute();
    screen.ViewModelList[1]->ClickCommand.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3467}, {{1, Id(2)}, {2, uint8_t{10}}})});
    // The general stays in the free list after the request; nothing moves him before the server
    // pushes the team again.
    EXPECT_EQ(screen.ViewModelList.size(), 2u);
}

TEST_F(TeamsTest, APlacedGeneralShowsItsModelsNameAndAFreeOneItsAssetKey) {
    // A placed general uses the model from the push, or his type's own model when the table lacks
    // it: model 77 is unknown, so 旧袍 appears as 白袍将. With an unknown type, as for 无主, the sprite
    // stays empty although model 2 exists. 远方 is at position 11, which is neither free nor one of
    // the ten, so he appears in neither list.
    PushTeam(1, {General(1, "赵云", 6), General(2, "马超", 0), General(3, "无主", 0, /*type=*/99),
                 General(4, "旧袍", 8, /*type=*/5, /*model=*/77), General(5, "远方", 11)});
    EXPECT_EQ(*Position("前排1").ModelName, "金甲将");
    EXPECT_EQ(*Position("前排1").Sprite, "金甲");
    EXPECT_EQ(*Position("前排3").ModelName, "白袍将");
    ASSERT_EQ(screen.ViewModelList.size(), 2u);
    EXPECT_EQ(*screen.ViewModelList[0]->ModelName, "figures/gold");
    EXPECT_EQ(*screen.ViewModelList[1]->Sprite, "");
    EXPECT_EQ(*screen.ViewModelList[1]->AnimalName, "无主");
}

TEST_F(TeamsTest, TheFreeListHasABound) {
    List generals;
    for (uint64_t id = 1; id <= 1001; ++id) generals.push_back(General(id, "兵", 0));
    // The placed general comes after the free ones on purpose: reaching the bound of 1000 must not
    // end the reading of the push.
    generals.push_back(General(2000, "赵云", 6));
    PushTeam(1, std::move(generals));
    EXPECT_EQ(screen.ViewModelList.size(), 1000u);
    EXPECT_EQ(*Position("前排1").AnimalName, "赵云");
}

TEST_F(TeamsTest, ATabAsksForItsTeam) {
    screen.ClickPageTab.Execute(std::string("天梯赛"));
    // No tab has this name, so the request and the page fall back to team 1.
    screen.ClickPageTab.Execute(std::string("队伍9"));
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{3469}, {{1, uint8_t{5}}}),
                                       Request(OperationEventCode{3469}, {{1, uint8_t{1}}})}));
    EXPECT_EQ(screen.PageTab, TeamTypeCode::队伍1);
    // Each tab gives the name that shows it.
    const std::vector<std::string> names = screen.TabNames;
    ASSERT_EQ(names.size(), screen.TabTitles->size());
    // Running backwards makes the first tap leave the current page 0; running forwards, the first
    // tap could pass without doing anything.
    for (size_t tab = names.size(); tab-- > 0;) {
        screen.ClickPageTab.Execute(names[tab]);
        EXPECT_EQ(*screen.PageIndex, static_cast<int32_t>(tab)) << names[tab];
    }
}

}  // namespace
}  // namespace vesk::test
