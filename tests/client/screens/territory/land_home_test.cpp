/*
 * Drives the land home screen and its grid, march queues and court as the server would: a test
 * pushes numbered sub-events, executes the screen's commands, and compares both the bound
 * properties and the exact requests sent back. The fixture loads the screen, names the hero and
 * fills the tables, so "own" and "rival" records differ only by the ids in them. server.Take()
 * returns what was sent since the last call and empties it, so its place in a test decides which
 * requests an expectation covers. Time moves only by the explicit steps.
 */
#include "client/screens/territory/land_home.h"

#include <set>

#include "client/net/game_manager.h"
#include "client/screens/territory/register.h"
#include "client/screens/territory/strategic_map.h"
#include "client/ui/framework/battle_state.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

// kHero becomes the local hero's id in the fixture, so a record held by kHero is one's own and one
// held by kRival is somebody else's.
const ObjectId kHero = ObjectId::FromNumber(0x11), kRival = ObjectId::FromNumber(0x22),
               kFaction = ObjectId::FromNumber(0x33);

struct LandHomeTest : ScreenTest {
    LandHomeTest() : ScreenTest({RegisterTerritory}) {
        HeroIdentity::Id = kHero;
        // The castle comes first here but has OrderId 2, and the farm has 1, so a list sorted by
        // order is told apart from one in table or push order.
        tables.Add(SLGBuildingObject{
            .Id = 101, .BuildingId = 1, .Name = "城堡", .OrderId = 2, .Sprite = "建筑_城堡", .Level = 1});
        tables.Add(SLGBuildingObject{
            .Id = 201, .BuildingId = 2, .Name = "农田", .OrderId = 1, .Sprite = "建筑_农田", .Level = 1});
        tables.Add(SLGBuildingObject{
            .Id = 202, .BuildingId = 2, .Name = "农田", .OrderId = 1, .Sprite = "建筑_农田", .Level = 2});
        // One post of each type: the court puts type 国王 in its own place, and the other two types
        // in separate lists.
        tables.Add(OfficialPositionObject{.Id = 1, .Name = "国王", .Type = OfficialPositionType::国王});
        tables.Add(
            OfficialPositionObject{.Id = 2, .Name = "丞相", .Type = OfficialPositionType::正面, .Desc = "总理朝政"});
        tables.Add(OfficialPositionObject{.Id = 6, .Name = "马夫", .Type = OfficialPositionType::负面});
        tables.Add(ModelObject{.Id = 5, .Name = "男刺客", .IconPrefab = "男刺客"});
        // Drops whatever loading the screen may have sent, so that a test's first Take() holds
        // only its own requests.
        server.Take();
    }

    // Key 1 is the working status, 2 the building id, 3 the level and 5 the seconds left. Value is
    // returned, as the record is used inside a List.
    static Value Building(uint8_t status, uint8_t id, uint8_t level, int32_t seconds) {
        return ParameterTable{{1, status}, {2, id}, {3, level}, {5, seconds}};
    }
    // Key 4 is the whole travel time and 5 the part already past, which may be negative. This
    // returns the table itself because some pushes are the bare record and others nest it.
    static ParameterTable March(uint64_t id, int32_t total, int32_t past, uint8_t status = 0) {
        return ParameterTable{
            {1, ObjectId::FromNumber(id)}, {2, uint8_t{0}}, {3, status}, {4, total}, {5, past}, {7, uint8_t{3}}};
    }
    // The cell is under key 1, the holder under 2, the kind of land under 5 and the faction under
    // 11. An empty ObjectId stands for no faction.
    static Value Land(int16_t x, int16_t y, uint8_t kind, ObjectId master, ObjectId faction, std::string name = "") {
        return ParameterTable{
            {1, LandVector(x, y)}, {2, master},   {3, std::move(name)}, {4, std::string("江东")}, {5, kind},
            {10, uint8_t{0}},      {11, faction}, {12, uint8_t{3}}};
    }
    // Key 7 is the post's id in the table, and an empty player id under key 2 makes the post
    // vacant.
    static Value Holder(uint8_t post, ObjectId player, std::string name) {
        return ParameterTable{{2, player}, {3, std::move(name)}, {4, std::string("桃园")}, {5, 30}, {6, int64_t{9000}},
                              {7, post},   {10, int16_t{5}},     {11, std::string()}};
    }
    // The default model 5 is the one that the fixture adds; another number gives a candidate
    // without a model row.
    static Value Candidate(uint64_t id, std::string name, int16_t model = 5) {
        return ParameterTable{
            {1, ObjectId::FromNumber(id)}, {2, std::move(name)}, {3, std::string("桃园")}, {5, model}};
    }

    std::vector<std::string> Times() const {
        std::vector<std::string> times;
        for (const auto& row : screen.BuildingList) times.push_back(row->RemainTimeSpan);
        return times;
    }

    // This initializer runs after the ScreenTest base and before the constructor body, so the
    // screen is loaded before the hero's id and the table rows exist. Only what it looks up later,
    // on a push, can find them.
    视图_攻城战_SLG& screen = Load<视图_攻城战_SLG>();
};

// Of the three buildings pushed, id 9 has no table row. The castle's 10 seconds read 00:00:09 at
// once, because the first second is taken when the push is handled.
TEST_F(LandHomeTest, BuildsTheCastleInOrderAndAsksAgainWhenWorkRunsOut) {
    server.Push(SubEventCode{4001}, {{1, LandVector(52, 17)},
                                     {2, List{Building(1, 1, 1, 10), Building(2, 2, 2, 0), Building(0, 9, 1, 5)}}});
    ASSERT_EQ(screen.BuildingList.size(), 2u);         // the unknown building has no row
    EXPECT_EQ(*screen.BuildingList[0]->Name, "农田");  // by its order
    EXPECT_EQ(*screen.BuildingList[0]->NextLevel, 3);
    EXPECT_EQ(Times(), (std::vector<std::string>{"00:00:00", "00:00:09"}));
    // The field at 0 while it produces asks at once, and each second after.
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{4018}, {{1, uint8_t{2}}})});

    // Nine steps take the castle from 9 to 0. The field, already at 0, sends one request at each
    // step, which makes nine; the castle sends none on reaching 0, only on the step after.
    for (int i = 0; i < 9; ++i) StepSeconds(1);
    EXPECT_EQ(Times(), (std::vector<std::string>{"00:00:00", "00:00:00"}));
    EXPECT_EQ(server.Take().size(), 9u);
    StepSeconds(1);
    // Both ask now, in the order of the rows: farm 2 first, then castle 1.
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{4018}, {{1, uint8_t{2}}}),
                                       Request(OperationEventCode{4018}, {{1, uint8_t{1}}})}));

    // An update finds its building by id alone; one for a building not listed changes nothing.
    server.Push(SubEventCode{4014}, {{1, uint8_t{0}}, {2, uint8_t{1}}, {3, uint8_t{4}}, {5, 0}});
    server.Push(SubEventCode{4014}, {{1, uint8_t{1}}, {2, uint8_t{7}}, {3, uint8_t{1}}, {5, 60}});
    // The table has no castle row above level 1, yet the pushed level 4 is taken over and the next
    // level is simply one more.
    EXPECT_EQ(*screen.BuildingList[1]->Level, 4);
    EXPECT_EQ(*screen.BuildingList[1]->NextLevel, 5);
    EXPECT_EQ(*screen.BuildingList[1]->WorkingStatus, SLGWorkingStatus::空闲中);

    screen.BuildingList[1]->ClickCommand.Execute();
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{4010}, {{1, uint8_t{1}}})}));
}

TEST_F(LandHomeTest, ShowsTheStrategicStockOfTheBalancesPush) {
    // The crystal amount is beyond int32_t: the text keeps all of 5000000000, while the static
    // number stops at INT32_MAX instead of wrapping.
    server.Push(SubEventCode{160}, {{8, 120}, {9, 90}, {10, 30}, {11, 45}, {12, 20}, {17, int64_t{5'000'000'000}}});
    EXPECT_EQ(std::vector<std::string>({screen.Grain, screen.Wood, screen.Iron, screen.Mine, screen.Soldier}),
              (std::vector<std::string>{"120", "90", "30", "45", "20"}));
    EXPECT_EQ(*screen.Crystal, "5000000000");
    EXPECT_EQ(int32_t{视图_攻城战_SLG::WoodValue}, 90);
    EXPECT_EQ(int32_t{视图_攻城战_SLG::CrystalValue}, INT32_MAX);
}

TEST_F(LandHomeTest, EachTabAsksForItsPage) {
    // The castle's cell sets the region that 城外 asks for. Regions are 5 cells wide and 4 high and
    // count from 1, so (52, 17) gives 52 / 5 + 1 = 11 and 17 / 4 + 1 = 5.
    server.Push(SubEventCode{4001}, {{1, LandVector(52, 17)}, {2, List{}}});
    const std::pair<const char*, Requests> cases[] = {
        {"城内", {Request(OperationEventCode{4001})}},
        {"不存在", {Request(OperationEventCode{4001})}},
        {"城外", {Request(OperationEventCode{4002}, {{1, LandRegion{11, 5}}})}},
        // The reports tab also shows the report list, which asks for the battle reports.
        {"战报",
         {Request(OperationEventCode{3706}, {{1, uint8_t{1}}}), Request(OperationEventCode{4025}, {{1, uint8_t{2}}})}},
        {"王城", {Request(OperationEventCode{3721})}},
        {"历届国王", {Request(OperationEventCode{3724})}},
        {"分配官职_帮派成员列表", {Request(OperationEventCode{3722}, {{1, uint8_t{0}}})}},
        {"分配官职_全服前50", {Request(OperationEventCode{3722}, {{1, uint8_t{1}}})}},
    };
    // The cases run on one screen, one after the other. The unknown name comes straight after 城内
    // and still sends that tab's request again.
    for (const auto& [tab, requests] : cases) {
        screen.ClickPageTab.Execute(std::string(tab));
        EXPECT_EQ(server.Take(), requests) << tab;
    }
    screen.ClickFormationPageTab.Execute(std::string("其他"));
    EXPECT_EQ(*screen.FormationPageTab, SLGFormationPageTab::个人);
}

TEST_F(LandHomeTest, TheGridShowsTheRegionsCellsAndSwipesOnlyOnItsPage) {
    auto& grid = screen.Grid;
    // The 20 tiles are 5 columns by 4 rows, listed from the highest y down and from left to right,
    // so region {1, 1} starts at (0, 3) and ends at (4, 0).
    ASSERT_EQ(grid.CityList.size(), 20u);
    EXPECT_EQ(*grid.CityList[0]->Lv, LandVector(0, 3));
    EXPECT_EQ(*grid.CityList[19]->Lv, LandVector(4, 0));
    // Region {100, 26} starts at x = 99 * 5 = 495 and y = 25 * 4 = 100, so its first tile is (495,
    // 103). With false the call sends no request, as the empty Take() further down confirms.
    grid.更新区域({100, 26}, false);
    EXPECT_EQ(*grid.CityList[0]->Lv, LandVector(495, 103));
    EXPECT_EQ(*grid.CityList[19]->Lv, LandVector(499, 100));

    grid.更新区域({1, 1}, false);
    grid.向上滑动.Execute();  // not on the grid's page
    EXPECT_EQ(server.Take(), Requests{});
    screen.ClickPageTab.Execute(std::string("城外"));
    server.Take();
    // The order matters, since each swipe starts from the region that the last one left. Up and
    // right are held at 1 but still ask; left raises x and down raises y.
    const std::pair<Command*, LandRegion> swipes[] = {
        {&grid.向上滑动, {1, 1}}, {&grid.向右滑动, {1, 1}}, {&grid.向左滑动, {2, 1}}, {&grid.向下滑动, {2, 2}}};
    for (const auto& [swipe, region] : swipes) {
        swipe->Execute();
        EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{4002}, {{1, region}})});
    }
    视图_攻城战_SLG::EnableDrag = false;  // a dialog covers the grid
    grid.向左滑动.Execute();
    EXPECT_EQ(server.Take(), Requests{});
    // EnableDrag is static and outlives the screen, so leaving it false would stop the swipes in
    // later tests.
    视图_攻城战_SLG::EnableDrag = true;
}

// Tile 3 is cell (3, 3). The fourth record lies at x = 7, outside region {1, 1}, so it must not
// land on any tile and tile 3 stays empty.
TEST_F(LandHomeTest, TilesTellTheirHolder) {
    auto& grid = screen.Grid;
    server.Push(SubEventCode{4002},
                {{1, LandRegion{1, 1}},
                 {2, List{Land(0, 3, 1, kHero, {}), Land(1, 3, 3, kHero, kFaction),
                          Land(2, 3, 4, kRival, kFaction, "张辽"), Land(7, 3, 4, kRival, kFaction, "别处")}}});
    EXPECT_EQ(*grid.CityList[0]->MasterName, "我的城堡");
    EXPECT_TRUE(*grid.CityList[0]->IsMaster);
    EXPECT_FALSE(*grid.CityList[0]->ShowEnemyFlag);
    EXPECT_EQ(*grid.CityList[1]->MasterName, "我的资源");
    EXPECT_EQ(*grid.CityList[1]->Sprite, "攻城战_木材");
    EXPECT_EQ(*grid.CityList[2]->MasterName, "张辽");
    EXPECT_TRUE(*grid.CityList[2]->ShowEnemyFlag);  // the hero's faction is not known, so no tile is a friend's
    EXPECT_EQ(*grid.CityList[3]->MasterName, "空地");

    // A single-tile update is matched by cell: (9, 9) isn't on show and changes nothing, while (3,
    // 3) is tile 3.
    server.Push(SubEventCode{4015}, {{1, Land(9, 9, 2, kRival, {}, "远方")}});
    server.Push(SubEventCode{4015}, {{1, Land(3, 3, 5, kRival, {}, "新主")}});
    EXPECT_EQ(*grid.CityList[3]->MasterName, "新主");
    EXPECT_EQ(*grid.CityList[3]->Sprite, "攻城战_矿石");

    EXPECT_TRUE(*grid.CityList[2]->HeldByOther);
    EXPECT_FALSE(*grid.CityList[1]->HeldByOther);

    server.Push(SubEventCode{4002}, {{1, LandRegion{1, 1}}});  // no list: all empty land
    EXPECT_EQ(*grid.CityList[0]->MasterName, "空地");
    EXPECT_FALSE(*grid.CityList[2]->HeldByOther);
    // Open plain is not one picture over and over; a tile keeps its own.
    std::set<std::string> plains;
    for (const auto& tile : grid.CityList.Snapshot()) {
        EXPECT_TRUE(tile->Sprite->starts_with("攻城战_空地")) << *tile->Sprite;
        plains.insert(*tile->Sprite);
    }
    // Variety and steadiness are checked together: the 20 empty tiles need at least four pictures,
    // and the same region pushed again must give a tile the same one.
    EXPECT_GE(plains.size(), 4u);
    const std::string first = *grid.CityList[0]->Sprite;
    server.Push(SubEventCode{4002}, {{1, LandRegion{1, 1}}});
    EXPECT_EQ(*grid.CityList[0]->Sprite, first);

    // A march bound for a tile is drawn on it, and goes when it is no more out.
    grid.ShowMarches({{.cell = *grid.CityList[4]->CellText, .title = "采集 途中", .progress = 1.5f}});
    EXPECT_EQ(*grid.CityList[4]->MarchTitle, "采集 途中");
    // The progress of 1.5 is cut to 1, so the bar can't run past its end.
    EXPECT_EQ(*grid.CityList[4]->MarchProgress, 1.0f);
    EXPECT_EQ(*grid.CityList[5]->MarchTitle, "");
    // Each call replaces the marches shown, so an empty list clears the tile.
    grid.ShowMarches({});
    EXPECT_EQ(*grid.CityList[4]->MarchTitle, "");
}

TEST_F(LandHomeTest, MarchesCountUpOnTheirOwn) {
    auto& queues = screen.Queues;
    // Key 1 holds the hero's marches, 2 those against the hero and 3 those against the faction. A
    // total of 0 counts as arrived, and a negative past time shows 计算中 until it has come up to 0.
    server.Push(
        SubEventCode{4008},
        {{1, List{March(1, 60, 0), March(2, 0, 0), March(3, 60, -3)}}, {2, List{March(4, 30, 10)}}, {3, List{}}});
    const auto shown = [&](size_t row) {
        return std::pair(*queues.FormationList[row]->RemainTime, *queues.FormationList[row]->ProgressBar);
    };
    EXPECT_EQ(shown(0), std::pair(std::string("00:01:00"), 0.0f));
    EXPECT_EQ(shown(1), std::pair(std::string("已抵达"), 1.0f));
    EXPECT_EQ(shown(2), std::pair(std::string("计算中"), 0.0f));
    EXPECT_EQ(*queues.PersonalAttackedAmount, 1);
    EXPECT_EQ(*queues.FactionAttackedAmount, 0);

    StepSeconds(1);
    EXPECT_EQ(shown(0).first, "00:00:59");
    StepSeconds(1);
    StepSeconds(1);
    // Three steps bring the third march from -3 to 0, so only now does its full minute begin.
    EXPECT_EQ(shown(2), std::pair(std::string("00:01:00"), 0.0f));
    // With the three steps before, these make 60, the first march's whole time.
    for (int i = 0; i < 57; ++i) StepSeconds(1);
    EXPECT_EQ(shown(0), std::pair(std::string("已抵达"), 1.0f));

    // An update moves the bar back; an add for a listed march keeps the row; the faction's nests its record.
    server.Push(SubEventCode{4026}, March(1, 60, 30, 2));
    EXPECT_EQ(*queues.FormationList[0]->Title, "采集 返回");
    // 30 of 60 seconds are past, which gives 0.5 even though the march had arrived before the
    // update.
    EXPECT_FLOAT_EQ(*queues.FormationList[0]->ProgressBar, 0.5f);
    server.Push(SubEventCode{4027}, March(4, 30, 0));
    EXPECT_EQ(queues.PersonalAttackedFormationList.size(), 1u);
    server.Push(SubEventCode{4030}, {{1, March(5, 30, 0)}});
    // Without a record under key 1 nothing is added, so the count stays at 1.
    server.Push(SubEventCode{4030}, {});
    EXPECT_EQ(*queues.FactionAttackedAmount, 1);
    server.Push(SubEventCode{4028}, {{1, ObjectId::FromNumber(4)}});
    EXPECT_EQ(*queues.PersonalAttackedAmount, 0);

    queues.FormationList[0]->BackCommand.Execute();
    EXPECT_EQ(server.Take(),
              (Requests{Request(OperationEventCode{4021}, {{1, ObjectId::FromNumber(1)}, {2, uint8_t{8}}})}));

    server.Push(SubEventCode{4008}, {{1, List{}}, {2, List{}}});  // a list missing: nothing changes
    EXPECT_EQ(queues.FormationList.size(), 3u);
}

TEST_F(LandHomeTest, OnlyTheKingGivesPostsToTheCandidateShown) {
    auto& court = screen.Court;
    // Posts 2, 6 and 1 go to the positive list, the negative list and the king's place. The king
    // is the rival, so the hero's attempt ends in a toast and sends nothing.
    server.Push(SubEventCode{3721},
                {{1, List{Holder(2, {}, ""), Holder(6, kRival, "张辽"), Holder(1, kRival, "曹操")}}});
    ASSERT_EQ(court.PositiveOfficialPositionList.size(), 1u);
    ASSERT_EQ(court.NegativeOfficialPositionList.size(), 1u);
    EXPECT_FALSE(*court.PositiveOfficialPositionList[0]->IsAssigned);
    EXPECT_EQ(*court.PositiveOfficialPositionList[0]->PositionDesc, "总理朝政");
    EXPECT_EQ(*(*court.KingVm)->PlayerName, "曹操");
    court.PositiveOfficialPositionList[0]->AssignCommand.Execute();
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"只有国王才能分配官职"});
    EXPECT_EQ(server.Take(), Requests{});

    server.Push(SubEventCode{3721}, {{1, List{Holder(2, {}, ""), Holder(1, kHero, "我")}}});
    server.Push(SubEventCode{3721}, {{1, List{Holder(2, {}, "")}}});  // no king named: the king stays
    // Besides changing the tab, this remembers post 2, which the confirmation further down sends.
    court.PositiveOfficialPositionList[0]->AssignCommand.Execute();
    EXPECT_EQ(*screen.PageTab, SLGPageTab::分配官职_帮派成员列表);
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3722}, {{1, uint8_t{0}}})});

    court.确认分配官职.Execute();  // nobody picked yet
    // The third candidate's model 99 has no row, so only two are listed.
    server.Push(SubEventCode{3722}, {{1, List{Candidate(7, "关羽"), Candidate(8, "张飞"), Candidate(9, "无像", 99)}}});
    ASSERT_EQ(court.PlayerList.size(), 2u);
    // Picking the second candidate must clear the first, as only one can get the post.
    court.PlayerList[0]->ClickCommand.Execute();
    court.PlayerList[1]->ClickCommand.Execute();
    EXPECT_FALSE(*court.PlayerList[0]->Selected);
    EXPECT_TRUE(*court.HasTargetPlayer);

    // A new list forgets the pick from the one before.
    server.Push(SubEventCode{3722}, {{1, List{Candidate(10, "赵云")}}});
    court.确认分配官职.Execute();
    // Covers both confirmations so far: the one before any list came and the one after the new
    // list dropped the pick.
    EXPECT_EQ(server.Take(), Requests{});
    court.PlayerList[0]->ClickCommand.Execute();
    court.确认分配官职.Execute();
    // The player comes from the new list, but the post is still the one chosen before it arrived.
    EXPECT_EQ(server.Take(),
              (Requests{Request(OperationEventCode{3723}, {{1, ObjectId::FromNumber(10)}, {2, uint8_t{2}}})}));

    server.Push(SubEventCode{3726});  // a reward: the tab asks again
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3722}, {{1, uint8_t{0}}})});
}

TEST_F(LandHomeTest, ABattleClosesTheMapOnlyIfItWasOpen) {
    BattleStartMessage::Trigger();  // hidden: nothing to reopen afterwards
    BattleEndMessage::Trigger();
    // Visibility is read only after stepping, so that the changes set off by the messages have
    // been carried out.
    Step(2);
    EXPECT_FALSE(screen.IsVisible());

    OpenNode("攻城战", "SLG");
    ASSERT_TRUE(screen.IsVisible());
    BattleStartMessage::Trigger();
    Step(2);
    EXPECT_FALSE(screen.IsVisible());
    BattleEndMessage::Trigger();
    Step(2);
    EXPECT_TRUE(screen.IsVisible());
}

// The action goes out by its own number and not by its place in the menu: 侦查 is at index 1 and is
// sent as 2.
TEST_F(LandHomeTest, TheOlderTileMenuSendsTheActionOnItsCell) {
    auto& menu = Load<视图_SLG_战略地图>();
    menu.Fill(LandVector(12, 7), {SLGMenuType::采集, SLGMenuType::侦查});
    ASSERT_EQ(menu.MenuList.size(), 2u);
    EXPECT_EQ(*menu.MenuList[1]->Name, "侦查");
    menu.MenuList[1]->ClickCommand.Execute();
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{4003}, {{1, LandVector(12, 7)}, {2, uint8_t{2}}})}));
}

}  // namespace
}  // namespace vesk::test
