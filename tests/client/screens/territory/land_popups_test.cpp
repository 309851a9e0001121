/*
 * Tests the land pop-ups: tile, march setup, march detail, speed-up, buildings, reports and
 * searches. A push usually fills a dialog and opens it, its commands send requests built from what
 * was pushed, and some of them close it again. Where dialogs depend on each other or on the home
 * screen, both are loaded before the push, so that both hear it. The tests share static state of
 * the home screen, such as EnableDrag and the resource amounts, and check the exact requests in
 * the order sent.
 */
#include "client/screens/territory/building_detail.h"
#include "client/screens/territory/land_home.h"
#include "client/screens/territory/march_detail.h"
#include "client/screens/territory/march_setup.h"
#include "client/screens/territory/register.h"
#include "client/screens/territory/report_screens.h"
#include "client/screens/territory/search_screens.h"
#include "client/screens/territory/tile_detail.h"
#include "client/ui/framework/battle_state.h"
#include "shared/meta/rows/generals.h"
#include "shared/meta/rows/models.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

const ObjectId kOwner = ObjectId::FromNumber(9), kMarch = ObjectId::FromNumber(40);
// The numbers 1 and 2 give kFirst and kSecond their order in the pushed list, with the busy
// general placed between them.
const ObjectId kFirst = ObjectId::FromNumber(1), kSecond = ObjectId::FromNumber(2), kBusy = ObjectId::FromNumber(3);

// General type 5 has a model and so a picture, type 6 has none, and type 99, used in the tests,
// has no row at all.
struct LandPopupsTest : ScreenTest {
    LandPopupsTest() : ScreenTest({RegisterTerritory}) {
        const auto look = tables.Add(ModelObject{.Id = 1, .IconPrefab = "白袍"});
        tables.Add(AnimalObject{.Id = 5, .PrefabModel = look});
        tables.Add(AnimalObject{.Id = 6});
        server.Take();
    }

    // Key 6 is the gathering speed per hour and key 8 the amount left. The default of 3600 is
    // therefore one unit a second.
    static ParameterTable Land(int16_t x, int16_t y, ObjectId master, int32_t remain, int32_t speed = 3600) {
        return {{1, LandVector(x, y)}, {2, master}, {3, "曹操"},     {4, "魏"},       {5, uint8_t{4}}, {6, speed},
                {7, int32_t{0}},       {8, remain}, {9, int32_t{0}}, {12, uint8_t{3}}};
    }
    // Without a value key 3 is left out altogether, which is a different push from one that
    // carries false.
    void PushRegion(std::optional<bool> close) {
        ParameterTable push{{2, List{}}};
        if (close) push.Set(3, *close);
        server.Push(SubEventCode{4002}, push);
    }
};

// Opening the tile turns off the grid's swipes through the static EnableDrag, and closing it must
// turn them on again. Key 3 is the travel time: 65 seconds read 00:01:05.
TEST_F(LandPopupsTest, ATileShowsItsMenuAndSendsTheChosenActionOnce) {
    auto& tile = Load<视图_SLG_地块详情>();
    server.Push(SubEventCode{4007},
                {{1, Land(12, 7, kOwner, 100)}, {2, List{uint8_t{1}, uint8_t{5}}}, {3, int32_t{65}}});
    ASSERT_TRUE(tile.IsVisible());
    EXPECT_FALSE(*视图_攻城战_SLG::EnableDrag);
    EXPECT_EQ(*tile.DistanceInfo, "00:01:05");
    ASSERT_EQ(tile.MenuList.size(), 2u);
    EXPECT_EQ(*tile.MenuList[0]->Sprite, "攻击");
    EXPECT_FALSE(tile.MenuList[0]->ShowName);
    // Action 5 has no picture of its own here, so it gets the plain background and its name is
    // shown; action 1 has one and hides the name.
    EXPECT_EQ(*tile.MenuList[1]->Sprite, "圆形深色背景");
    EXPECT_TRUE(tile.MenuList[1]->ShowName);

    // An update of another tile asks for nothing; one of this tile asks again.
    server.Push(SubEventCode{4015}, {{1, Land(13, 7, kOwner, 5)}});
    server.Push(SubEventCode{4015}, {{1, Land(12, 7, kOwner, 5)}});
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{4007}, {{1, LandVector(12, 7)}})});

    tile.MenuList[1]->ClickCommand.Execute();
    // The chosen action closes the tile and sends its number from the push, 5, rather than its
    // index in the menu.
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{4003}, {{1, LandVector(12, 7)}, {2, uint8_t{5}}})}));
    EXPECT_FALSE(tile.IsVisible());
    EXPECT_TRUE(*视图_攻城战_SLG::EnableDrag);
}

TEST_F(LandPopupsTest, TheGatheringCounterMovesFiveTimesASecondAndNeverTakesMoreThanIsLeft) {
    auto& tile = Load<视图_SLG_地块详情>();
    server.Push(SubEventCode{4007}, {{1, Land(1, 1, kOwner, 100)}, {2, List{}}});
    tile.Tick();
    // One tick is a fifth of a second, so 3600 an hour moves 0.2. Then 99.8 are left and 0.2
    // collected, and both are shown with the fraction cut off: 99 and 0.
    EXPECT_EQ(std::pair(*tile.RemainAmount, *tile.CollectedAmount), std::pair(99, 0));
    for (int i = 0; i < 4; ++i) tile.Tick();
    // Five ticks make one whole unit, so the two shown numbers add up to 100 again.
    EXPECT_EQ(std::pair(*tile.RemainAmount, *tile.CollectedAmount), std::pair(99, 1));

    // 4 a tick from 10: the third tick takes the 2 that are left, not 4.
    server.Push(SubEventCode{4007}, {{1, Land(1, 1, kOwner, 10, /*speed=*/72000)}, {2, List{}}});
    for (int i = 0; i < 4; ++i) tile.Tick();
    // The amount left goes 10, 6, 2, 0. The fourth tick finds nothing more to take, so the
    // collected amount stays at 10.
    EXPECT_EQ(std::pair(*tile.RemainAmount, *tile.CollectedAmount), std::pair(0, 10));

    // A tile that nobody holds doesn't count.
    server.Push(SubEventCode{4007}, {{1, Land(1, 1, ObjectId(), 100)}, {2, List{}}});
    tile.Tick();
    EXPECT_EQ(std::pair(*tile.RemainAmount, *tile.CollectedAmount), std::pair(100, 0));
}

TEST_F(LandPopupsTest, TheMarchSetupSendsTheSelectedFreeGeneralsInListOrderWithTheSliderCount) {
    auto& setup = Load<视图_SLG_出征设置>();
    // Key 2 is the general's type, looked up in the table, and key 5 tells whether the general is
    // busy.
    const auto general = [](ObjectId id, int16_t type, bool busy) {
        return ParameterTable{{1, id}, {2, type}, {3, int32_t{900}}, {4, "赵云"}, {5, busy}, {6, int32_t{12}}};
    };
    // Opens the setup with four generals and the given upper limit of soldiers; the one of type 99
    // has no table row.
    const auto push = [&](int32_t most) {
        server.Push(SubEventCode{4023},
                    {{1, LandVector(12, 7)},
                     {2, int32_t{30}},
                     {3, uint8_t{0}},
                     {4, List{general(kFirst, 5, false), general(kBusy, 5, true), general(kSecond, 5, false),
                              general(ObjectId::FromNumber(8), 99, false)}},
                     {5, most},
                     {7, "粮田"}});
    };
    push(100);
    ASSERT_TRUE(setup.IsVisible());
    ASSERT_EQ(setup.AnimalList.size(), 3u);  // the unknown type is left out
    EXPECT_EQ(*setup.AnimalList[0]->Sprite, "白袍");
    // The count starts at the most soldiers allowed, before the slider is touched.
    EXPECT_EQ(*setup.SoldierSelected, "100/100");
    EXPECT_EQ(setup.Target->Level, 10);
    EXPECT_TRUE(setup.Target->IsFriend);

    // Nobody chosen: a toast, and nothing goes.
    setup.出征.Execute();
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"请至少选择一个武将"});
    EXPECT_TRUE(server.Take().empty());

    // A second push with the same most soldiers still sets the count, as the slider then reports no change.
    setup.OnSoldierBarChanged.Execute(37.9);
    // The slider gives a fraction, which is cut and not rounded: 37.9 becomes 37.
    EXPECT_EQ(*setup.SoldierSelected, "37/100");
    push(50);
    EXPECT_EQ(*setup.SoldierSelected, "50/50");
    setup.OnSoldierBarChanged.Execute(37.9);

    // The second general is clicked before the first, so the request below proves that the ids
    // follow the list and not the clicks. Index 1 is the busy one and must be missing from it.
    setup.AnimalList[2]->ClickCommand.Execute();
    setup.AnimalList[1]->ClickCommand.Execute();  // busy: has no command
    setup.AnimalList[0]->ClickCommand.Execute();
    setup.出征.Execute();
    EXPECT_EQ(
        server.Take(),
        (Requests{Request(
            OperationEventCode{4023},
            {{1, LandVector(12, 7)}, {2, uint8_t{0}}, {3, ArrayOf<ObjectId>({kFirst, kSecond})}, {4, int32_t{37}}})}));
    EXPECT_FALSE(setup.IsVisible());
}

// Key 3 decides: a push without it or with false leaves the dialogs open, and only true closes the
// setup and the search.
TEST_F(LandPopupsTest, ARegionPushWithKeyThreeClosesTheDialogsThatItShould) {
    auto& setup = Load<视图_SLG_出征设置>();
    auto& search = Load<视图_SLG_搜索坐标>();
    auto& speed = Load<视图_SLG_队列加速>();
    setup.View->Show(true);
    search.View->Show(true);
    // The speed-up is opened by its own push, as it needs a march to show.
    server.Push(SubEventCode{4019}, {{1, kMarch}, {2, int32_t{5}}});
    PushRegion(std::nullopt);
    PushRegion(false);
    EXPECT_TRUE(setup.IsVisible() && search.IsVisible());
    PushRegion(true);
    EXPECT_FALSE(setup.IsVisible());
    EXPECT_FALSE(search.IsVisible());
    EXPECT_TRUE(speed.IsVisible());  // the speed-up stays
}

// Each row's soldiers are the march's total divided by the generals sent, not by those shown: 1000
// / 3 gives 333, though type 99 gets no row.
TEST_F(LandPopupsTest, AMarchDetailCountsDownSharesTheSoldiersAndOpensWithoutGenerals) {
    auto& detail = Load<视图_SLG_队列详情>();
    const auto march = [](int32_t total, int32_t past) {
        return ParameterTable{{1, kMarch},        {2, uint8_t{2}},       {3, uint8_t{0}}, {4, total},
                              {5, past},          {6, LandVector(3, 4)}, {20, "我"},      {24, LandVector(1, 2)},
                              {25, int32_t{1000}}};
    };
    const auto general = [](int16_t type) { return ParameterTable{{1, type}, {2, "张飞"}, {3, int32_t{70}}}; };
    server.Push(SubEventCode{4009}, {{1, march(10, 5)}, {2, List{general(5), general(99), general(5)}}});
    ASSERT_TRUE(detail.IsVisible());
    EXPECT_EQ(*detail.FactionTitle, "攻击途中");
    // 10 seconds in all less 5 past leave 5, and one is taken at once, so the text starts at 4.
    EXPECT_EQ(*detail.Countdown.RemainTimeSpan, "00:00:04");
    ASSERT_EQ(detail.AnimalList.size(), 2u);
    EXPECT_EQ(detail.AnimalList[0]->SoldierAmount, 333);
    StepSeconds(4.1);
    EXPECT_EQ(*detail.Countdown.RemainTimeSpan, "00:00:00");
    StepSeconds(1);
    // Zero is still shown for a while; the text is emptied by the second after it.
    EXPECT_EQ(*detail.Countdown.RemainTimeSpan, "");

    // No list, or an empty one: no rows, and the detail still opens.
    detail.View->Hide(true);
    // The detail was hidden first, so this checks that a push without generals opens it again and
    // also clears the rows of the march before.
    server.Push(SubEventCode{4009}, {{1, march(100, 0)}});
    EXPECT_TRUE(detail.IsVisible());
    EXPECT_TRUE(detail.AnimalList.empty());
    server.Push(SubEventCode{4009}, {{1, march(100, 0)}, {2, List{}}});
    EXPECT_TRUE(detail.AnimalList.empty());

    // Its march's news asks again while it shows; another's doesn't.
    server.Take();
    // The two calls differ only in the march's id, and the single request below must come from the
    // second.
    detail.OnFormationUpdated(ObjectId::FromNumber(41));
    detail.OnFormationUpdated(kMarch);
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{4009}, {{1, kMarch}})});

    detail.返回.Execute();
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{4021}, {{1, kMarch}, {2, uint8_t{8}}})}));
    EXPECT_FALSE(detail.IsVisible());
    // The detail is closed now, so even news of its own march asks for nothing.
    detail.OnFormationUpdated(kMarch);
    EXPECT_TRUE(server.Take().empty());
}

// The march can change while the dialog is hidden, so updates must reach it then too; otherwise it
// would show an old time when opened again. 60 seconds less 30 past, less the one taken at once,
// give 00:00:29.
TEST_F(LandPopupsTest, TheSpeedUpFollowsItsMarchWhileHidden) {
    auto& speed = Load<视图_SLG_队列加速>();
    server.Push(SubEventCode{4019}, {{1, kMarch}, {2, int32_t{100}}});
    EXPECT_EQ(*speed.Countdown.RemainTimeSpan, "00:01:39");
    speed.View->Hide(true);
    speed.OnFormationUpdated({.FormationId = kMarch, .TotalSecond = 60, .PastSecond = 30});
    EXPECT_EQ(*speed.Countdown.RemainTimeSpan, "00:00:29");
    // An update with another march's id must not touch the countdown.
    speed.OnFormationUpdated({.FormationId = ObjectId::FromNumber(41), .TotalSecond = 9, .PastSecond = 0});
    EXPECT_EQ(*speed.Countdown.RemainTimeSpan, "00:00:29");
    speed.View->Show(true);
    speed.元宝加速.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{4020}, {{1, kMarch}})});
    // Paying for the speed-up sends the request but leaves the dialog open.
    EXPECT_TRUE(speed.IsVisible());
}

// The home screen is loaded too, and the first push puts the march in its queue. The speed-up must
// close when that march is removed, but not on the removal of another.
TEST_F(LandPopupsTest, TheSpeedUpClosesWhenItsMarchLeavesTheQueue) {
    auto& home = Load<视图_攻城战_SLG>();
    auto& speed = Load<视图_SLG_队列加速>();
    home.View->Show(true);
    server.Push(SubEventCode{4024}, {{1, kMarch}, {4, int32_t{60}}, {5, int32_t{0}}});
    server.Push(SubEventCode{4019}, {{1, kMarch}, {2, int32_t{60}}});
    ASSERT_TRUE(speed.IsVisible());
    server.Push(SubEventCode{4025}, {{1, ObjectId::FromNumber(41)}});
    EXPECT_TRUE(speed.IsVisible());
    // As a push, 4025 takes a march off the queue; as a request the same number asks for the
    // battle reports. The two codes are separate types.
    server.Push(SubEventCode{4025}, {{1, kMarch}});
    EXPECT_FALSE(speed.IsVisible());
}

// Adds two levels each of two buildings, so level 2 is the top for both.
struct BuildingTest : LandPopupsTest {
    BuildingTest() {
        tables.Add(SLGBuildingObject{.Id = 101, .BuildingId = 1, .Name = "城堡", .Level = 1});
        // The costs of reaching level 2 stand in the level 2 row, so an upgrade from level 1 has
        // to read the next level's row, not the current one.
        tables.Add(SLGBuildingObject{.Id = 102,
                                     .BuildingId = 1,
                                     .Name = "城堡",
                                     .Level = 2,
                                     .RequireGrain = 500,
                                     .RequireWood = 800,
                                     .Duration = 240,
                                     .RequireBuilding = "农田",
                                     .RequireBuildingLevel = 2});
        tables.Add(SLGBuildingObject{.Id = 201, .BuildingId = 2, .Name = "农田", .Level = 1});
        tables.Add(SLGBuildingObject{.Id = 202, .BuildingId = 2, .Name = "农田", .Level = 2});
    }
    // Uses the same keys as the building list, but returns the table itself, because here one
    // building is often the whole push.
    static ParameterTable Building(uint8_t id, uint8_t level, int32_t seconds, uint8_t status = 0) {
        return {{1, status}, {2, id}, {3, level}, {5, seconds}};
    }
};

TEST_F(BuildingTest, TheDetailCountsDownAndHearsOnlyItsOwnBuilding) {
    auto& detail = Load<视图_SLG_建筑物详情>();
    // The last argument is status 1, a building at work, and its 10 seconds again start at 9.
    server.Push(SubEventCode{4010}, Building(1, 1, 10, 1));
    ASSERT_TRUE(detail.IsVisible());
    EXPECT_TRUE(*视图_攻城战_SLG::EnableDrag);  // the building pop-ups leave the swipes alone
    EXPECT_EQ(*detail.RemainTimeSpan, "00:00:09");
    StepSeconds(9.1);
    EXPECT_EQ(*detail.RemainTimeSpan, "00:00:00");

    // Another building's news leaves the detail alone; its own sets the level and the next.
    server.Push(SubEventCode{4014}, Building(2, 1, 50, 1));
    EXPECT_EQ(*detail.RemainTimeSpan, "00:00:00");
    // The level comes from the push and the next is one more, though the table ends at level 2.
    server.Push(SubEventCode{4014}, Building(1, 2, 0));
    EXPECT_EQ(std::pair(int{*detail.Level}, *detail.NextLevel), std::pair(2, 3));

    // A building with no time left shows none, not the time of the one before.
    server.Push(SubEventCode{4010}, Building(1, 1, 30, 1));
    server.Push(SubEventCode{4010}, Building(2, 1, 0));
    EXPECT_EQ(*detail.RemainTimeSpan, "00:00:00");
    // A building that the table lacks opens nothing.
    detail.View->Hide(true);
    server.Push(SubEventCode{4010}, Building(7, 1, 0));
    EXPECT_FALSE(detail.IsVisible());

    server.Push(SubEventCode{4010}, Building(2, 1, 0));
    server.Take();
    // Both commands send the building's id, but only starting production closes the detail;
    // speeding up keeps it open.
    detail.加速完成.Execute();
    EXPECT_TRUE(detail.IsVisible());
    detail.开始生产.Execute();
    EXPECT_FALSE(detail.IsVisible());
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{4015}, {{1, uint8_t{2}}}),
                                       Request(OperationEventCode{4014}, {{1, uint8_t{2}}})}));
}

// The required building is given by name in the table, so its level has to be found among the
// buildings listed on the home screen. That screen must be loaded before the 4001 push, or it
// would not hear it.
TEST_F(BuildingTest, TheUpgradeComparesTheRequiredBuildingByNameAndEachResource) {
    auto& upgrade = Load<视图_SLG_建筑物升级>();
    // The castle's farm stands at level 2; the castle was told of its wood and grain.
    Load<视图_攻城战_SLG>();
    server.Push(SubEventCode{4001}, {{1, LandVector(50, 10)}, {2, List{Building(2, 2, 0), Building(1, 1, 0)}}});
    // Wood falls short of the 800 needed, while grain is exactly the 500 needed and so counts as
    // enough.
    视图_攻城战_SLG::WoodValue = 500;
    视图_攻城战_SLG::GrainValue = 500;
    // The castle comes with status 1, which brings the toast, yet the dialog still opens.
    server.Push(SubEventCode{4011}, Building(1, 1, 0, 1));
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"该建筑物不可升级"});
    ASSERT_TRUE(upgrade.IsVisible());
    // The 240 seconds of the level 2 row, as a time.
    EXPECT_EQ(*upgrade.RemainTimeSpan, "00:04:00");
    // Gathers what a row shows into one comparable value, so that a single expectation checks the
    // number of rows, their order and their content.
    struct Shown {
        std::string name, content, sprite;
        bool meet;
        bool operator==(const Shown&) const = default;
    };
    std::vector<Shown> rows;
    for (const auto& row : upgrade.ResourceList)
        rows.push_back({row->ResourceName, row->Content, row->Sprite, row->IsMeet});
    // No ore or iron needed: no rows for them.
    EXPECT_EQ(rows, (std::vector<Shown>{{"农田", "Lv.2/Lv.2", "", true},
                                        {"木材", "500/800", "攻城战_木材", false},
                                        {"粮食", "500/500", "攻城战_粮食", true}}));
    EXPECT_FALSE(upgrade.ResourceList[0]->ShowSprite);

    // At the top level nothing opens.
    upgrade.View->Hide(true);
    // The castle is at level 2 and the table has no level 3 row, so there is nothing to compare.
    server.Push(SubEventCode{4011}, Building(1, 2, 0));
    EXPECT_FALSE(upgrade.IsVisible());
}

// The tab and the pushes use the same numbers for the kinds: 0 for 采集, 1 for 侦查 and 2 for 战斗. Each
// push replaces only the list of its own kind.
TEST_F(LandPopupsTest, ReportsShareTheirTabAndFillOnlyTheListOfTheirKind) {
    auto& list = Load<视图_SLG_战报列表>();
    auto& detail = Load<视图_SLG_战报详情>();
    list.View->Show(true);
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{4025}, {{1, uint8_t{2}}})});
    // A known name asks for its own kind; the unknown one after it falls back to 2, the kind asked
    // for when the list opened.
    list.Tab.ClickPageTab.Execute(std::string("侦查"));
    list.Tab.ClickPageTab.Execute(std::string("不是"));
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{4025}, {{1, uint8_t{1}}}),
                                       Request(OperationEventCode{4025}, {{1, uint8_t{2}}})}));

    const auto log = [](uint64_t id) {
        return ParameterTable{{1, ObjectId::FromNumber(id)}, {3, true}, {4, "采集完成"}};
    };
    server.Push(SubEventCode{4033}, {{1, uint8_t{0}}, {2, List{log(1), log(2)}}});
    server.Push(SubEventCode{4033}, {{1, uint8_t{2}}, {2, List{log(3)}}});
    server.Push(SubEventCode{4033}, {{1, uint8_t{3}}, {2, List{}}});  // rallies have no tab
    EXPECT_EQ(list.采集报告.size(), 2u);
    EXPECT_EQ(list.战斗报告.size(), 1u);
    // An empty list is a real answer and clears its kind, while the battle reports stay.
    server.Push(SubEventCode{4033}, {{1, uint8_t{0}}, {2, List{}}});
    EXPECT_TRUE(list.采集报告.empty());
    EXPECT_EQ(list.战斗报告.size(), 1u);

    // The click only asks for the report; the list stays open, and the detail opens when the
    // answer arrives.
    list.战斗报告[0]->ClickCommand.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{4026}, {{1, ObjectId::FromNumber(3)}})});
    EXPECT_TRUE(list.IsVisible());

    // A detail without a battle can't be replayed; one with a battle asks for it.
    server.Push(SubEventCode{4034}, {{1, log(3)}, {2, ParameterTable{{2, "我"}, {9, int32_t{100}}}}});
    ASSERT_TRUE(detail.IsVisible());
    // Opening the detail also asks for the list of the current tab, so this must be taken before
    // the check that a replay without a battle sends nothing.
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{4025}, {{1, uint8_t{2}}})});
    EXPECT_FALSE(detail.HasBattle);
    EXPECT_EQ(detail.Attacker->SoldierTotalAmount, 100);
    detail.观战战斗录像.Execute();
    EXPECT_TRUE(server.Take().empty());
    // Key 6 is the battle's id, which makes the replay possible. The detail is already open, so
    // this push doesn't ask for the list again.
    server.Push(SubEventCode{4034}, {{1, log(3)}, {6, ObjectId::FromNumber(77)}});
    detail.观战战斗录像.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{5001}, {{1, ObjectId::FromNumber(77)}})});
}

TEST_F(LandPopupsTest, ATabPickedOnTheDetailShowsTheListOnThatTabAskingOnce) {
    auto& list = Load<视图_SLG_战报列表>();
    auto& detail = Load<视图_SLG_战报详情>();
    const ParameterTable log{{1, ObjectId::FromNumber(3)}, {4, "进攻胜利"}};
    // The list may be closed or already open under the detail. Either way the pick must send one
    // request, not one for the tab and another for showing the list.
    for (const bool list_open : {false, true}) {
        SCOPED_TRACE(list_open ? "over the open list" : "alone");
        if (list_open) list.View->Show(true);
        server.Push(SubEventCode{4034}, {{1, log}});
        ASSERT_TRUE(detail.IsVisible());
        // Drops what opening the dialogs sent, so that only the pick's request is counted.
        server.Take();
        detail.Tab.ClickPageTab.Execute(std::string("侦查"));
        EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{4025}, {{1, uint8_t{1}}})});
        EXPECT_FALSE(detail.IsVisible());
        EXPECT_TRUE(list.IsVisible());
        // PageIndex is not the number sent to the server: 侦查 is page 2 but goes out as kind 1.
        EXPECT_EQ(*list.Tab.PageIndex, 2);
        // Closes the list so that the next round alone decides whether it is open.
        list.View->Hide(true);
    }
}

// With the list closed the news asks for nothing. With it open, each of the two pushes asks once
// for the tab on show, here 采集 with kind 0.
TEST_F(LandPopupsTest, AReportThatComesWhileTheListIsOpenIsListed) {
    auto& list = Load<视图_SLG_战报列表>();
    server.Push(SubEventCode{4036});
    EXPECT_TRUE(server.Take().empty());
    list.View->Show(true);
    list.Tab.ClickPageTab.Execute(std::string("采集"));
    server.Take();
    server.Push(SubEventCode{4036});
    server.Push(SubEventCode{4035});
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{4025}, {{1, uint8_t{0}}}),
                                       Request(OperationEventCode{4025}, {{1, uint8_t{0}}})}));
}

// The replay hides the map before the battle starts, so the map can't be brought back just because
// it was open at the start message. The request for the replay has to be remembered until the
// battle ends.
TEST_F(LandPopupsTest, AReplayOfALandBattleEndsOnTheMap) {
    auto& home = Load<视图_攻城战_SLG>();
    auto& detail = Load<视图_SLG_战报详情>();
    OpenNode("攻城战", "SLG");
    server.Push(SubEventCode{4034}, {{1, ParameterTable{{1, ObjectId::FromNumber(3)}}}, {6, ObjectId::FromNumber(77)}});
    detail.观战战斗录像.Execute();
    Step(2);
    EXPECT_FALSE(home.IsVisible());
    BattleStartMessage::Trigger();
    BattleEndMessage::Trigger();
    Step(2);
    EXPECT_TRUE(home.IsVisible());
    // Only the battle that it asked for.
    OpenNode("攻城战", "default");
    Step(2);
    // The first battle used up that memory and the map is no longer open, so this battle must
    // leave it hidden.
    BattleStartMessage::Trigger();
    BattleEndMessage::Trigger();
    Step(2);
    EXPECT_FALSE(home.IsVisible());
}

// Without any input the searches send (100, 50) and resource 4. A coordinate goes out as 16 bits,
// so 70000 becomes 70000 - 65536 = 4464.
TEST_F(LandPopupsTest, TheSearchesSendTheirDefaultsAndKeepTheLowBitsOfACoordinate) {
    auto& coordinates = Load<视图_SLG_搜索坐标>();
    auto& resource = Load<视图_SLG_搜索资源>();
    coordinates.View->Show(true);
    resource.View->Show(true);
    coordinates.搜索坐标.Execute();
    resource.搜索资源.Execute();
    coordinates.TargetX = 70000;
    coordinates.搜索坐标.Execute();
    resource.ClickPageTab.Execute(std::string("木材"));
    resource.搜索资源.Execute();
    // An unknown name goes back to the default 4 and doesn't keep the 3 of 木材 from the click
    // before.
    resource.ClickPageTab.Execute(std::string("金子"));
    resource.搜索资源.Execute();
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{4022}, {{1, LandVector(100, 50)}}),
                                       Request(OperationEventCode{4024}, {{1, uint8_t{4}}}),
                                       Request(OperationEventCode{4022}, {{1, LandVector(4464, 50)}}),
                                       Request(OperationEventCode{4024}, {{1, uint8_t{3}}}),
                                       Request(OperationEventCode{4024}, {{1, uint8_t{4}}})}));
    EXPECT_TRUE(coordinates.IsVisible());
}

}  // namespace
}  // namespace vesk::test
