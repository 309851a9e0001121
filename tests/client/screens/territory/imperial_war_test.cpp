/*
 * Drives the imperial war page with pushed troops, generals, rankings and battle reports, and
 * checks its lists, red dots, clocks and requests. The lists are filled by pushes, while the
 * commands send requests and change what is open or chosen. Times arrive in whole seconds and are
 * then counted by the page itself, so the tests step by seconds and read the texts after the tick.
 * The fixture's builders make tables in the server's layout. The last test covers the palace
 * challenge dialog, which keeps its own fields.
 */
#include "client/screens/territory/imperial_war.h"

#include "client/screens/territory/imperial_palace.h"
#include "client/screens/territory/register.h"
#include "shared/meta/rows/generals.h"
#include "shared/meta/rows/models.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

const ObjectId kFirst = ObjectId::FromNumber(1), kSecond = ObjectId::FromNumber(2), kThird = ObjectId::FromNumber(3);

struct ImperialWarTest : ScreenTest {
    ImperialWarTest() : ScreenTest({RegisterTerritory}) {
        const auto look = tables.Add(ModelObject{.Id = 1, .Name = "赵云", .IconPrefab = "赵云"});
        // Type 5 has a model with a name, type 6 has none, and type 99 is not added, which gives
        // the three cases for a general's lookup.
        tables.Add(AnimalObject{.Id = 5, .PrefabModel = look});
        tables.Add(AnimalObject{.Id = 6});  // its model is missing
        server.Take();
    }

    // Key 7 is the time in seconds and key 8 the status, 3 being 等待进攻. A whole troop is sent for
    // an add or an update, just its id for a delete.
    static ParameterTable Troop(ObjectId id, std::string leader, int32_t second, uint8_t status = 4) {
        return {{1, id},
                {2, ObjectId::FromNumber(77)},
                {3, std::move(leader)},
                {4, "虎豹骑"},
                {5, false},
                {6, int32_t{3}},
                {7, second},
                {8, status},
                {9, int32_t{27000}}};
    }
    // The type picks the row of the animal table, while the name is taken as sent.
    static ParameterTable General(ObjectId id, int16_t type, std::string name) {
        return {{1, id},         {2, type},      {3, std::move(name)}, {4, uint8_t{4}}, {5, int32_t{9100}},
                {6, uint8_t{3}}, {7, uint8_t{0}}};
    }
    // The red side's losses are read from 5, 7, 9 and 11, and false under 12 gives blue's victory.
    // The time under 13 orders the reports.
    static ParameterTable Log(ObjectId battle, DateTime at) {
        return {{1, battle},          {2, "江东水师"},     {3, "虎豹骑"},   {4, int32_t{6}}, {5, int32_t{5}},
                {6, int32_t{61000}},  {7, int32_t{54000}}, {8, int32_t{2}}, {9, int32_t{5}}, {10, int32_t{19000}},
                {11, int32_t{54000}}, {12, false},         {13, at}};
    }
    static std::vector<std::string> Times(const ObservableList<视图_皇城争夺战::MarchItemViewModel>& list) {
        std::vector<std::string> times;
        for (const auto& row : list) times.push_back(row->TimeStr);
        return times;
    }
    static std::vector<std::string> Leaders(const ObservableList<视图_皇城争夺战::MarchItemViewModel>& list) {
        std::vector<std::string> leaders;
        for (const auto& row : list) leaders.push_back(row->LeaderName);
        return leaders;
    }

    视图_皇城争夺战& war = Load<视图_皇城争夺战>();
};

TEST_F(ImperialWarTest, OpensAndClosesOnceAndKeepsItsContentInBetween) {
    // This troop comes before the page is shown and must outlive a hide and a second show. Each
    // Show sends one 3729 and each Hide one 3743; the whole list of requests is compared, so a
    // doubled one would fail.
    server.Push(SubEventCode{3747}, Troop(kFirst, "张辽", 30));
    war.View->Show(true);
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3729})});
    war.View->Hide(true);
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3743})});
    war.View->Show(true);
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3729})});
    EXPECT_EQ(war.行军中列表.size(), 1u);
    EXPECT_TRUE(*war.战场红点);
}

TEST_F(ImperialWarTest, EachTabTapAsksForItsPageAndClearsItsDot) {
    struct Case {
        const char* tab;
        KingBattlePageTab selected;
        Requests sent;
    };
    // The tab's text need not be the enumerator's name: 城外 selects 长安. That page has none of the
    // three dots and no request, while 战场 has a dot but no request.
    const Case cases[] = {
        {"战场", KingBattlePageTab::战场, {}},
        {"战报", KingBattlePageTab::战报, {Request(OperationEventCode{3732})}},
        {"战报", KingBattlePageTab::战报, {Request(OperationEventCode{3732})}},  // again, on a second tap
        {"我的", KingBattlePageTab::我的, {Request(OperationEventCode{3733})}},
        {"城外", KingBattlePageTab::长安, {}},
    };
    for (const Case& c : cases) {
        // All three are lit before each tap, so the checks below catch a dot that goes out with
        // the wrong tab as well as one that stays lit.
        war.战场红点 = war.战报红点 = war.我的部队红点 = true;
        war.ClickPageTab.Execute(std::string(c.tab));
        EXPECT_EQ(*war.PageTab, c.selected) << c.tab;
        EXPECT_EQ(*war.PageIndex, ToNumber(c.selected)) << c.tab;
        EXPECT_EQ(server.Take(), c.sent) << c.tab;
        EXPECT_EQ(*war.战场红点, c.selected != KingBattlePageTab::战场) << c.tab;
        EXPECT_EQ(*war.战报红点, c.selected != KingBattlePageTab::战报) << c.tab;
        EXPECT_EQ(*war.我的部队红点, c.selected != KingBattlePageTab::我的) << c.tab;
    }
}

TEST_F(ImperialWarTest, TroopListsFollowTheirPushesAndOnlyAddsRaiseTheirDots) {
    // Each list by its four codes: refresh, add, delete, update.
    struct Case {
        int16_t refresh;
        ObservableList<视图_皇城争夺战::MarchItemViewModel>* list;
        Property<bool>* dot;
    };
    // Four of the lists share 战场红点, so each pass puts its dot out at the end; otherwise the next
    // refresh would be blamed for a dot that an earlier add lit.
    const Case cases[] = {{3734, &war.防守中列表, &war.战场红点},
                          {3738, &war.进攻中列表, &war.战场红点},
                          {3742, &war.等待中列表, &war.战场红点},
                          {3746, &war.行军中列表, &war.战场红点},
                          {3750, &war.我的部队, &war.我的部队红点}};
    for (const Case& c : cases) {
        // The offsets are 0 refresh, 1 add, 2 delete and 3 update: for the marching list at 3746,
        // an add is 3747 and an update 3749.
        const auto code = [&](int offset) { return SubEventCode{static_cast<int16_t>(c.refresh + offset)}; };
        server.Push(code(0), {{1, List{Troop(kFirst, "张辽", 30), Troop(kSecond, "乐进", 20)}}});
        EXPECT_EQ(Leaders(*c.list), (std::vector<std::string>{"张辽", "乐进"})) << c.refresh;
        EXPECT_FALSE(**c.dot) << "a refresh raises nothing";

        server.Push(code(3), Troop(kThird, "于禁", 5));  // an update of a troop that is not listed
        EXPECT_EQ(c.list->size(), 2u);
        EXPECT_FALSE(**c.dot);

        server.Push(code(1), Troop(kFirst, "张文远", 10));  // an add of a listed one takes its place
        EXPECT_EQ(Leaders(*c.list), (std::vector<std::string>{"张文远", "乐进"})) << c.refresh;
        EXPECT_TRUE(**c.dot);

        server.Push(code(2), {{1, kFirst}});
        server.Push(code(2), {});  // no id: nothing goes
        EXPECT_EQ(Leaders(*c.list), std::vector<std::string>{"乐进"});
        server.Push(code(3), Troop(kSecond, "乐文谦", 3, 3));
        EXPECT_EQ(*(*c.list)[0]->LeaderName, "乐文谦");
        EXPECT_EQ(*(*c.list)[0]->Status, KingBattleStatus::等待进攻);

        server.Push(code(0), {});  // a refresh without its list changes nothing
        EXPECT_EQ(c.list->size(), 1u);
        *c.dot = false;
    }
}

TEST_F(ImperialWarTest, ATroopCountsDownAndKeepsItsTextAtZero) {
    server.Push(SubEventCode{3746}, {{1, List{Troop(kFirst, "张辽", 3), Troop(kSecond, "乐进", 0)}}});
    // The text is written by the tick, not by the push, so both rows start blank.
    EXPECT_EQ(Times(war.行军中列表), (std::vector<std::string>{"", ""}));
    std::vector<std::string> seen;
    // From 3 the ticks give 2 and 1; at 0 the text becomes the arrival word, and the fourth tick
    // leaves it so. The row that came at 0 has nothing to count down, hence its text stays blank.
    for (int i = 0; i < 4; ++i) {
        StepSeconds(1);
        seen.push_back(war.行军中列表[0]->TimeStr);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"00:00:02", "00:00:01", "已抵达", "已抵达"}));
    EXPECT_EQ(*war.行军中列表[1]->TimeStr, "");  // it came at 0

    // An add that updates the row keeps its text until the next second.
    server.Push(SubEventCode{3747}, Troop(kFirst, "张辽", 90));
    EXPECT_EQ(*war.行军中列表[0]->TimeStr, "已抵达");
    StepSeconds(1);
    // 90 less one second is 89, or one minute and 29 seconds.
    EXPECT_EQ(*war.行军中列表[0]->TimeStr, "00:01:29");
}

TEST_F(ImperialWarTest, ATroopOpensItsGeneralsAndSendsItsOrders) {
    server.Push(SubEventCode{3750}, {{1, List{Troop(kFirst, "张辽", 30), Troop(kSecond, "乐进", 30)}}});
    auto& first = *war.我的部队[0];
    // Each of the three orders names the troop by its id. The click also opens the details at
    // once, with the leader taken from the row, before the generals arrive.
    first.SpeedCommand.Execute();
    first.BackCommand.Execute();
    first.ClickCommand.Execute();
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{3739}, {{1, kFirst}}),
                                       Request(OperationEventCode{3740}, {{1, kFirst}}),
                                       Request(OperationEventCode{3741}, {{1, kFirst}})}));
    EXPECT_TRUE(*war.显示部队详情);
    EXPECT_EQ(*war.部队领导名, "张辽");

    // A general whose type is unknown is left out; one without a model has no model name.
    server.Push(SubEventCode{3761},
                {{1, List{General(kFirst, 5, "赵子龙"), General(kSecond, 99, "无名"), General(kThird, 6, "典韦")}}});
    ASSERT_EQ(war.部队武将列表.size(), 2u);
    // The model's name comes from the tables and the general's own name from the push, so the two
    // differ here.
    EXPECT_EQ(*war.部队武将列表[0]->ModelName, "赵云");
    EXPECT_EQ(*war.部队武将列表[0]->AnimalName, "赵子龙");
    EXPECT_EQ(*war.部队武将列表[0]->Star, 4);
    EXPECT_EQ(*war.部队武将列表[0]->Power, 9100);
    EXPECT_EQ(*war.部队武将列表[1]->ModelName, "");

    // Another troop shows the former generals under its own leader until its answer comes.
    war.我的部队[1]->ClickCommand.Execute();
    EXPECT_EQ(*war.部队领导名, "乐进");
    EXPECT_EQ(war.部队武将列表.size(), 2u);
    server.Push(SubEventCode{3761}, {});  // without its list: no change
    EXPECT_EQ(war.部队武将列表.size(), 2u);
    war.关闭部队详情.Execute();
    EXPECT_FALSE(*war.显示部队详情);
}

TEST_F(ImperialWarTest, ThePickerSendsTheChosenGeneralsForItsPurpose) {
    // The button opens the picker and asks for the free generals, which 3754 brings. The purpose
    // is remembered until the confirm, where it decides between 3734 for an attack and 3737 for
    // joining a rally.
    war.点击发起进攻按钮.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3735})});
    EXPECT_TRUE(*war.显示我的武将);
    server.Push(SubEventCode{3754},
                {{1, List{General(kFirst, 5, "赵云"), General(kSecond, 5, "马超"), General(kThird, 5, "黄忠")}}});
    ASSERT_EQ(war.AnimalList.size(), 3u);

    // Nobody chosen: the picker closes with a word and nothing goes.
    war.确认发起进攻.Execute();
    EXPECT_FALSE(*war.显示我的武将);
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"请选择至少一个武将"});
    EXPECT_TRUE(server.Take().empty());

    // Select-all toggles by its own state, whatever was chosen by hand.
    war.点击发起进攻按钮.Execute();
    war.AnimalList[1]->SelectCommand.Execute();
    war.全选我的武将.Execute();
    EXPECT_TRUE(*war.AnimalList[0]->Selected && *war.AnimalList[1]->Selected && *war.AnimalList[2]->Selected);
    war.全选我的武将.Execute();
    EXPECT_FALSE(*war.AnimalList[0]->Selected || *war.AnimalList[1]->Selected || *war.AnimalList[2]->Selected);
    war.AnimalList[2]->SelectCommand.Execute();
    war.AnimalList[0]->SelectCommand.Execute();
    // Opening the picker again sent its request once more; it is drained so that the confirm's
    // request stands alone.
    server.Take();
    war.确认发起进攻.Execute();
    // Picked as third, then first, but sent in the order of the list.
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3734}, {{1, ArrayOf<ObjectId>({kFirst, kThird})}})});

    // Joining the rally before the new list has come sends what was chosen before.
    war.点击加入集结按钮.Execute();
    EXPECT_FALSE(*war.SelectedAll);
    EXPECT_EQ(*war.可用武将目的, FreeAnimalPurpose::加入集结);
    server.Take();
    war.确认发起进攻.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3737}, {{1, ArrayOf<ObjectId>({kFirst, kThird})}})});
    war.关闭我的武将.Execute();
    EXPECT_TRUE(server.Take().empty());
}

TEST_F(ImperialWarTest, TheRallyFollowsItsPushesAndCountsDown) {
    // Starting the rally sends 3736, speeding it up 3742 and cancelling it 3738. None of the taps
    // creates the rally on the page; the push 3730 does.
    war.点击发起集结按钮.Execute();
    war.点击加速集结按钮.Execute();
    war.点击取消集结按钮.Execute();
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{3736}), Request(OperationEventCode{3742}),
                                       Request(OperationEventCode{3738})}));

    server.Push(SubEventCode{3730}, {{1, Troop(kThird, "孙权", 2, 7)}});  // without its troops: nothing
    EXPECT_FALSE(*war.集结已创建);
    // Key 1 is the rally itself, laid out as a troop: its leader becomes the initiator and its 2
    // seconds the rally's clock. Key 2 lists the rally's troops.
    server.Push(SubEventCode{3730}, {{1, Troop(kThird, "孙权", 2, 7)}, {2, List{Troop(kFirst, "甘宁", 5, 6)}}});
    EXPECT_TRUE(*war.集结已创建);
    EXPECT_EQ(*war.集结发起人, "孙权");
    EXPECT_EQ(Leaders(war.集结目的地), std::vector<std::string>{"甘宁"});
    // The rally goes from 2 to 1 and its troop from 5 to 4; one more tick brings the rally to 0
    // and the arrival word.
    StepSeconds(1);
    EXPECT_EQ(*war.集结剩余时间描述, "00:00:01");
    EXPECT_EQ(*war.集结目的地[0]->TimeStr, "00:00:04");  // the rally's troops tick as well
    StepSeconds(1);
    EXPECT_EQ(*war.集结剩余时间描述, "已抵达");

    // Both add codes go into the one list, as an update where the troop is listed; both delete codes take it out.
    server.Push(SubEventCode{3758}, Troop(kFirst, "甘兴霸", 0, 8));
    server.Push(SubEventCode{3756}, Troop(kSecond, "周泰", 9, 6));
    EXPECT_EQ(Leaders(war.集结目的地), (std::vector<std::string>{"甘兴霸", "周泰"}));
    // Unlike adds to the other troop lists, these leave the dot out.
    EXPECT_FALSE(*war.战场红点);
    server.Push(SubEventCode{3757}, {{1, kFirst}});
    server.Push(SubEventCode{3759}, {{1, kThird}});  // not listed
    EXPECT_EQ(Leaders(war.集结目的地), std::vector<std::string>{"周泰"});

    // Cancelled: gone, though its last texts stay; a later troop is still listed.
    server.Push(SubEventCode{3755}, {});
    EXPECT_FALSE(*war.集结已创建);
    EXPECT_TRUE(war.集结目的地.empty());
    EXPECT_EQ(*war.集结发起人, "孙权");
    server.Push(SubEventCode{3758}, Troop(kFirst, "甘宁", 0, 8));
    EXPECT_EQ(war.集结目的地.size(), 1u);
    EXPECT_FALSE(*war.集结已创建);

    // Waiting to attack, the time runs on but the text says it is there.
    server.Push(SubEventCode{3730}, {{1, Troop(kThird, "孙权", 10, 3)}, {2, List{}}});
    StepSeconds(1);
    EXPECT_EQ(*war.集结剩余时间, 9);
    EXPECT_EQ(*war.集结剩余时间描述, "已抵达");
}

TEST_F(ImperialWarTest, TheHoldersAreRankedByTimeAndTheRunningOneCountsUp) {
    const auto rank = [](uint8_t at, int32_t second, std::string faction, bool active) {
        return ParameterTable{{1, at}, {2, second}, {3, std::move(faction)}, {4, active}};
    };
    // Sent as 50, 59, 300 and INT32_MAX with positions 1 to 4, the rows come out by falling time,
    // so the sent position does not decide the order.
    server.Push(SubEventCode{3760}, {{1, ObjectId::FromNumber(9)},
                                     {2, "江东水师"},
                                     {3, List{rank(1, 50, "桃园结义", false), rank(2, 59, "江东水师", true),
                                              rank(3, 300, "虎豹骑", false), rank(4, INT32_MAX, "魏", true)}}});
    EXPECT_TRUE(*war.ShowFactionName);
    EXPECT_EQ(*war.FactionName, "江东水师");
    std::vector<std::string> rows;
    for (const auto& row : war.帮派排行) rows.push_back(*row->FactionName + " " + *row->TimeStr);
    ASSERT_EQ(rows.size(), 4u);
    // Skips the top row, whose Second is checked on its own below. The parentheses matter: with
    // braces the vector would hold the two iterators.
    EXPECT_EQ(std::vector(rows.begin() + 1, rows.end()),
              (std::vector<std::string>{"虎豹骑 00:05:00", "江东水师 00:00:59", "桃园结义 00:00:50"}));
    // Two rows are active: 59 becomes 60, shown as 00:01:00, and INT32_MAX has to stay. The idle
    // 300 does not move.
    StepSeconds(1);
    EXPECT_EQ(*war.帮派排行[2]->TimeStr, "00:01:00");
    EXPECT_EQ(*war.帮派排行[1]->TimeStr, "00:05:00");
    EXPECT_EQ(*war.帮派排行[0]->Second, INT32_MAX);  // the count stops at the top rather than wrapping

    // Nobody holds it, and no list came: an empty ranking.
    server.Push(SubEventCode{3760}, {{2, ""}});
    EXPECT_FALSE(*war.ShowFactionName);
    EXPECT_TRUE(war.帮派排行.empty());

    // The ranking's own codes have no handler here.
    server.Push(SubEventCode{3729}, {{1, List{rank(1, 5, "魏", true)}}});
    EXPECT_TRUE(war.帮派排行.empty());
}

TEST_F(ImperialWarTest, ReportsAreKeptNewestFirstAndReplayTheirBattle) {
    const ObjectId old_battle = ObjectId::FromNumber(0x51), new_battle = ObjectId::FromNumber(0x52);
    // A whole list is shown as sent, here oldest first, and raises no dot.
    server.Push(SubEventCode{3762},
                {{1, List{Log(old_battle, DateTime(2026, 3, 1, 8)), Log(kFirst, DateTime(2026, 3, 2, 9))}}});
    ASSERT_EQ(war.战报列表.size(), 2u);
    EXPECT_FALSE(*war.战报红点);
    EXPECT_EQ(*war.战报列表[0]->Id, old_battle);  // as sent
    EXPECT_EQ(*war.战报列表[0]->RedText, "折损武将 5/5  折损战力 54000/54000");
    EXPECT_EQ(*war.战报列表[0]->ResultText, "蓝方胜");

    // A single report puts all rows in order by time, those already listed included: kFirst is
    // from the following day, and of the other two 12:00 comes before 8:00.
    server.Push(SubEventCode{3763}, Log(new_battle, DateTime(2026, 3, 1, 12)));
    std::vector<ObjectId> order;
    for (const auto& row : war.战报列表) order.push_back(row->Id);
    EXPECT_EQ(order, (std::vector<ObjectId>{kFirst, new_battle, old_battle}));
    EXPECT_TRUE(*war.战报红点);

    // A report that is listed adds nothing but still raises the dot.
    war.战报红点 = false;
    // A later time is sent for a battle that is already listed; the match is by battle id, so the
    // count stays at 3.
    server.Push(SubEventCode{3763}, Log(kFirst, DateTime(2026, 3, 9)));
    EXPECT_EQ(war.战报列表.size(), 3u);
    EXPECT_TRUE(*war.战报红点);

    server.Push(SubEventCode{3762}, {});  // no list: no change
    EXPECT_EQ(war.战报列表.size(), 3u);
    server.Take();
    war.战报列表[1]->ClickCommand.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{5001}, {{1, new_battle}})});
}

TEST_F(ImperialWarTest, ThePalaceChallengeSendsNothingNegativeAndKeepsItsValues) {
    auto& dialog = Load<视图_皇宫挑战输入框>();
    视图_皇宫挑战输入框::Show();
    ASSERT_TRUE(dialog.IsVisible());
    // One negative value, here the gold, is enough to hold the request back even with a player id
    // of 5, and the dialog stays open.
    dialog.PlayerId = 5;
    dialog.GoldAmount = -1;
    dialog.SubmitCommand.Execute();
    EXPECT_TRUE(server.Take().empty());
    EXPECT_TRUE(dialog.IsVisible());

    // Zero still goes out for both values, and sending closes the dialog.
    dialog.PlayerId = 0;
    dialog.GoldAmount = 0;
    dialog.SubmitCommand.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3421}, {{1, int32_t{0}}, {2, int32_t{0}}})});
    EXPECT_FALSE(dialog.IsVisible());

    // After another show and a close, the fields still hold the 0 and 0 that were sent.
    视图_皇宫挑战输入框::Show();
    dialog.CloseCommand.Execute();
    EXPECT_FALSE(dialog.IsVisible());
    EXPECT_EQ(std::pair(*dialog.PlayerId, *dialog.GoldAmount), std::pair(0, 0));
}

}  // namespace
}  // namespace vesk::test
