#include "client/net/game_manager.h"
#include "client/screens/territory/register.h"
#include "client/screens/territory/siege_alert.h"
#include "client/screens/territory/siege_city.h"
#include "client/screens/territory/siege_home.h"
#include "foundation/text/rich_text.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

const ObjectId kGeneral = ObjectId::FromNumber(0x51), kOther = ObjectId::FromNumber(0x52),
               kThird = ObjectId::FromNumber(0x53);

struct SiegeTest : ScreenTest {
    SiegeTest() : ScreenTest({RegisterTerritory}) {
        // Matches the number passed as field 10 by City(3, "曹操", 7), which is how the tests get a
        // city held by the local player. Any other number, such as 8, makes the holder someone
        // else.
        HeroIdentity::PlayerId = 7;
        // The lower limit is chosen just under a multiple of 10000: the screen shows 129999 as 12,
        // so the value is cut down and not rounded to 13, while 300000 shows as 30.
        tables.Add(CityObject{.Id = 3,
                              .Name = "柴桑",
                              .Group = CityGroupTypeCode::扬州,
                              .Icon = "郡城",
                              .AwardContent = "精铁锭",
                              .武将最低战力 = 129999,
                              .武将最高战力 = 300000});
        tables.Add(CityObject{.Id = 5, .Name = "汉中", .Group = CityGroupTypeCode::益州});
        tables.Add(ModelObject{.Id = 101, .Name = "刘备"});
        // Drops whatever went out on the main connection so far, so a later check that it stayed
        // silent sees only what the test itself caused.
        server.Take();
        ConnectSiege();
    }

    // Builds the city entry used both inside the 3706 list and as a whole 3718 update. With the
    // defaults, the city has no holder, number or server, which is the unoccupied case.
    static ParameterTable City(int16_t id, std::string master = "", int32_t number = 0, std::string server = "") {
        return {{1, id},
                {2, uint8_t{0}},
                {4, std::string("奖励")},
                {9, std::move(server)},
                {10, number},
                {11, std::move(master)},
                {12, 40},
                {13, 5},
                {15, uint8_t{3}}};
    }
    // Builds one entry of the full attackers' list (3713). The 3714 and 3716 events carry similar
    // values under different keys, so this table can't be reused for them.
    static ParameterTable Attacker(ObjectId id, uint8_t status, int16_t seconds, std::string name,
                                   int16_t model = 101) {
        return {{1, id},
                {2, model},
                {3, status},
                {4, seconds},
                {5, std::move(name)},
                {6, std::string("桃园")},
                {7, std::string("玄德")},
                {8, uint8_t{4}},
                {9, 9000},
                {10, uint8_t{2}}};
    }
    // Returns the names in row order, so one comparison checks which rows exist and where they
    // stand.
    std::vector<std::string> AttackerNames() const {
        std::vector<std::string> names;
        for (const auto& row : city.AttackList) names.push_back(row->AnimalName);
        return names;
    }

    // Member initializers run before the constructor's body, so both screens are loaded before the
    // tables are filled and before ConnectSiege(). A screen that copied the tables on loading
    // would miss these entries.
    视图_攻城战_首页& home = Load<视图_攻城战_首页>();
    视图_攻城战_城池详情& city = Load<视图_攻城战_城池详情>();
};

TEST_F(SiegeTest, EachTabAsksTheBattleServerAlone) {
    siege_server.Take();
    // The unknown tab 不存在 still sends a request, with the same group 5 as the row before it. The
    // two 分配官职 tabs share code 3722 and differ only in the flag, 0 or 1.
    const std::pair<const char*, OperationRequest> cases[] = {
        {"凉州", Request(OperationEventCode{3706}, {{1, uint8_t{4}}})},
        {"扬州", Request(OperationEventCode{3706}, {{1, uint8_t{1}}})},
        {"豫州", Request(OperationEventCode{3706}, {{1, uint8_t{5}}})},
        {"不存在", Request(OperationEventCode{3706}, {{1, uint8_t{5}}})},
        {"我的地盘", Request(OperationEventCode{3718})},
        {"王城", Request(OperationEventCode{3721})},
        {"历届国王", Request(OperationEventCode{3724})},
        {"分配官职_帮派成员列表", Request(OperationEventCode{3722}, {{1, uint8_t{0}}})},
        {"分配官职_全服前50", Request(OperationEventCode{3722}, {{1, uint8_t{1}}})},
    };
    // All rows run on the same screen without a reset. Comparing the whole drained queue also
    // fails a tab that sends an extra request, and the checks after the loop describe the state
    // left by the last row.
    for (const auto& [tab, request] : cases) {
        home.ClickPageTab.Execute(std::string(tab));
        EXPECT_EQ(siege_server.Take(), Requests{request}) << tab;
    }
    EXPECT_EQ(server.Take(), Requests{});
    EXPECT_EQ(*home.PageTab, CityPageTab::分配官职_全服前50);
    EXPECT_EQ(*home.PageIndex, 1);
    EXPECT_EQ(*home.CityIndex, 0);  // the court's pages are under its one tab
    EXPECT_EQ(*home.CourtIndex, 3);
}

TEST_F(SiegeTest, TheCityListSkipsUnknownCitiesAndCountsTheHoldingTime) {
    // Of the four entries, city 99 is not in the tables and the last is a string where a table
    // belongs. Both are skipped without losing the entries around them, so cities 3 and 5 end up
    // at indexes 0 and 1.
    siege_server.Push(SubEventCode{3706},
                      {{1, List{City(3, "曹操", 7, "洛阳一区"), City(99, "无名"), City(5), std::string("坏")}}});
    ASSERT_EQ(home.CityList.size(), 2u);
    // These refer to the row objects, not to slots in the list. They are read again after the 3718
    // updates, so an update has to change the existing row; replacing it would leave the reference
    // dangling.
    const auto& held = *home.CityList[0];
    const auto& free = *home.CityList[1];
    EXPECT_EQ(*held.PowerMin, 12);
    EXPECT_EQ(*held.PowerMax, 30);
    EXPECT_TRUE(*held.IsMaster);
    EXPECT_EQ(*held.ServerName, "洛阳一区");
    EXPECT_EQ(*held.DynamicScore, 40);
    EXPECT_EQ(*held.FactionNationType, FactionNationType::吴);
    EXPECT_EQ(*free.ServerName, "无人占领");
    EXPECT_FALSE(*free.IsMaster);

    // Each tick adds one second to a held city. The free city gets the same two ticks and stays at
    // zero.
    home.TickAll();
    home.TickAll();
    EXPECT_EQ(*held.StaySecond, "00:00:02");
    EXPECT_EQ(*free.StaySecond, "00:00:00");

    // An update keeps the scores and the count; a holder's name going empty restarts it.
    siege_server.Push(SubEventCode{3718}, City(3, "刘备", 8));
    EXPECT_EQ(*held.MasterName, "刘备");
    EXPECT_FALSE(*held.IsMaster);
    EXPECT_EQ(*held.DynamicScore, 40);
    home.TickAll();
    EXPECT_EQ(*held.StaySecond, "00:00:03");
    // Without a holder the count goes back to zero, and the following tick does not start it
    // again.
    siege_server.Push(SubEventCode{3718}, City(3));
    home.TickAll();
    EXPECT_EQ(*held.StaySecond, "00:00:00");

    // At a full day it stops.
    siege_server.Push(SubEventCode{3718}, City(3, "刘备", 8));
    // Set directly to avoid a day's worth of ticks: two ticks take 86398 to 86400, shown as
    // 24:00:00, and the third must leave it there.
    home.CityList[0]->StaySecondValue = 86398;
    home.TickAll();
    home.TickAll();
    EXPECT_EQ(*held.StaySecond, "24:00:00");
    home.TickAll();
    EXPECT_EQ(held.StaySecondValue, 86400);

    // A push without the list empties it.
    siege_server.Push(SubEventCode{3706}, {});
    EXPECT_TRUE(home.CityList.empty());
}

// The king's pick and the candidates' list may come in either order: a pick made on the list before holds if the new
// list shows the same player, and goes if it doesn't.
TEST_F(SiegeTest, ACandidatePickedJustBeforeTheNextListCameIsKept) {
    const ObjectId king = ObjectId::FromNumber(0x11);
    // The local player gets the same id as the holder of post 1 in the court list below, so the
    // test acts as the king.
    HeroIdentity::Id = king;
    tables.Add(OfficialPositionObject{.Id = 1, .Name = "国王", .Type = OfficialPositionType::国王});
    tables.Add(OfficialPositionObject{.Id = 2, .Name = "丞相", .Type = OfficialPositionType::正面});
    // An empty player id stands for a vacant post, as in holder(2, {}).
    const auto holder = [](uint8_t post, ObjectId player) {
        return ParameterTable{{2, player}, {3, std::string("我")}, {7, post}, {10, int16_t{101}}};
    };
    const auto candidate = [](uint64_t id) {
        return ParameterTable{{1, ObjectId::FromNumber(id)}, {2, std::string("候选")}, {5, int16_t{101}}};
    };
    auto& court = home.Court;
    siege_server.Push(SubEventCode{3721}, {{1, List{holder(2, {}), holder(1, king)}}});
    // Chooses the post to fill before any candidate is picked. Post 2 is the only one of type 正面
    // here, so it is row 0 of this list, and its number returns as field 2 of the 3723 request.
    court.PositiveOfficialPositionList[0]->AssignCommand.Execute();
    siege_server.Push(SubEventCode{3722}, {{1, List{candidate(7), candidate(8)}}});
    siege_server.Take();

    court.PlayerList[1]->ClickCommand.Execute();  // picked on the members' list as the top 50 are on their way
    siege_server.Push(SubEventCode{3722}, {{1, List{candidate(10), candidate(8)}}});
    EXPECT_TRUE(*court.HasTargetPlayer);
    EXPECT_FALSE(*court.PlayerList[0]->Selected);
    EXPECT_TRUE(*court.PlayerList[1]->Selected);
    // Confirming sends the player picked before the new list arrived, 8, together with post 2. Had
    // the pick been lost, nothing would go out, as the end of the test shows.
    court.确认分配官职.Execute();
    EXPECT_EQ(siege_server.Take(),
              (Requests{Request(OperationEventCode{3723}, {{1, ObjectId::FromNumber(8)}, {2, uint8_t{2}}})}));

    siege_server.Push(SubEventCode{3722}, {{1, List{candidate(7)}}});  // no longer shown: the pick goes
    EXPECT_FALSE(*court.HasTargetPlayer);
    EXPECT_FALSE(*court.PlayerList[0]->Selected);
    court.确认分配官职.Execute();
    EXPECT_EQ(siege_server.Take(), Requests{});
}

TEST_F(SiegeTest, RowsAskForRankingAndRewardWhichRefreshesTheTab) {
    siege_server.Push(SubEventCode{3706}, {{1, List{City(3, "曹操", 7)}}});
    // Sets the tab that the reward's answer must refresh: 扬州 is group 1, which is the value
    // expected in the last request.
    home.ClickPageTab.Execute(std::string("扬州"));
    siege_server.Take();

    home.CityList[0]->RankListCommand.Execute();
    EXPECT_EQ(siege_server.Take(), Requests{Request(OperationEventCode{3727}, {{1, int16_t{3}}})});
    const ParameterTable rank{{1, std::string("<b>曹操")}, {3, uint8_t{3}}, {4, 36000}, {5, uint8_t{75}}, {6, 90}};
    siege_server.Push(SubEventCode{3727}, {{1, List{rank}}});
    siege_server.Push(SubEventCode{3727}, {{1, List{rank}}});
    EXPECT_EQ(home.PowerRankList.size(), 2u);  // appended, not replaced
    // The name holds a tag on purpose. The row must store the Literal form, which differs from the
    // raw string, so that a player's name is not taken for markup.
    EXPECT_EQ(*home.PowerRankList[0]->NameText, Literal("<b>曹操"));
    EXPECT_NE(*home.PowerRankList[0]->NameText, "<b>曹操");
    EXPECT_TRUE(*home.ShowRankList);
    home.关闭守将排行界面.Execute();
    EXPECT_FALSE(*home.ShowRankList);

    home.CityList[0]->GetAwardCommand.Execute();
    EXPECT_EQ(siege_server.Take(), Requests{Request(OperationEventCode{3726}, {{1, int16_t{3}}})});
    // The answer has no content. Its arrival alone makes the home screen ask again for the list of
    // the current tab.
    siege_server.Push(SubEventCode{3726});
    EXPECT_EQ(siege_server.Take(), Requests{Request(OperationEventCode{3706}, {{1, uint8_t{1}}})});
}

TEST_F(SiegeTest, GrainComesFromEitherConnection) {
    // The amount comes under key 1 in event 168 but under key 8 in event 160. Both screens show it
    // with thousands separators, and the last event received wins, whichever connection brought
    // it.
    siege_server.Push(SubEventCode{168}, {{1, 1234567}});
    EXPECT_EQ(*home.GrainPart.Grain, "1,234,567");
    EXPECT_EQ(*city.GrainPart.Grain, "1,234,567");
    server.Push(SubEventCode{160}, {{8, 900}});
    EXPECT_EQ(*home.GrainPart.Grain, "900");
    siege_server.Push(SubEventCode{160}, {{8, 800}});
    EXPECT_EQ(*city.GrainPart.Grain, "800");
}

TEST_F(SiegeTest, TheStatusLineCountsTheFightDownWithoutHours) {
    city.SetupCity(3);
    siege_server.Take();
    // Fields 5 and 6 are the defenders' faction and head count, 7 and 8 the attackers'. They are
    // sent with every status, yet before the fight the red side reads 无.
    const auto detail = [&](uint8_t status, int16_t seconds, int16_t city_id = 3) {
        siege_server.Push(SubEventCode{3717}, {{1, city_id},
                                               {2, status},
                                               {3, seconds},
                                               {4, std::string("补天神石")},
                                               {5, std::string("魏")},
                                               {6, int16_t{8}},
                                               {7, std::string("蜀")},
                                               {8, int16_t{12}}});
    };
    detail(0, 90);
    // Receiving the event already takes one second off: 90 becomes 89, shown as 01:29. The
    // explicit refresh then takes the next.
    EXPECT_EQ(*city.CityStatusString, "开战倒计时:01:29");
    EXPECT_EQ(*city.RedFactionString, "无");
    city.RefreshStatus();
    EXPECT_EQ(*city.CityStatusString, "开战倒计时:01:28");
    detail(0, 3700);
    // 3700 drops to 3699 seconds, which is 1 hour, 1 minute and 39 seconds. Only the 01:39 is
    // shown.
    EXPECT_EQ(*city.CityStatusString, "开战倒计时:01:39");
    detail(1, 0);
    EXPECT_EQ(*city.CityStatusString, "战斗中");
    EXPECT_EQ(*city.RedFactionString, "蜀(攻击方12人)");
    EXPECT_EQ(*city.BlueFactionString, "魏(防守方8人)");
    // The detail screen is on city 3, so this event is ignored; if it were taken, the line would
    // go back to a countdown of 01:29.
    detail(0, 90, 5);  // another city's
    EXPECT_EQ(*city.CityStatusString, "战斗中");
}

TEST_F(SiegeTest, TheTravelLineOfAGeneral) {
    struct Case {
        CityAnimalStatus status;
        int16_t seconds;
        bool with_city;
        const char* line;
    };
    // The second is taken off before the text is made: 3601 gives 01:00:00, while 3600 gives 59:59
    // with the hours left out. The flag decides whether the city's name appears. Idle and arrived
    // rows get their text whatever the seconds are.
    const Case cases[] = {
        {CityAnimalStatus::进攻中, 3601, true, "01:00:00抵达\n柴桑"},
        {CityAnimalStatus::进攻中, 3600, false, "59:59抵达"},
        {CityAnimalStatus::返回中, 61, false, "01:00后返回"},
        {CityAnimalStatus::返回中, 61, true, "01:00从柴桑返回"},
        {CityAnimalStatus::已抵达, 0, true, "已抵达柴桑"},
        {CityAnimalStatus::已抵达, 0, false, "已抵达"},
        {CityAnimalStatus::空闲中, 9, true, "空闲中"},
        {CityAnimalStatus::进攻中, 0, true, "前"},  // at 0 it keeps what it showed
    };
    for (const Case& c : cases) {
        AttackMemberViewModel row;
        row.CityName = "柴桑";
        // A marker text, so the last case can tell a line left alone from one that was rewritten.
        row.TravelInfo = "前";
        row.Status = c.status;
        row.RemainSecond = c.seconds;
        row.UpdateCountDown(c.with_city);
        EXPECT_EQ(*row.TravelInfo, c.line) << c.seconds;
    }
}

TEST_F(SiegeTest, TheAttackListTakesTheFullListAddsUpdatesAndRemoves) {
    city.SetupCity(3);
    siege_server.Push(SubEventCode{3713},
                      {{1, List{Attacker(kGeneral, 1, 61, "关羽"), Attacker(kOther, 3, 0, "张飞", 999)}}});
    ASSERT_EQ(AttackerNames(), std::vector<std::string>{"关羽"});  // the unknown model has no row
    EXPECT_EQ(*city.AttackList[0]->Level, 80);
    EXPECT_EQ(*city.AttackList[0]->Star, 4);
    EXPECT_EQ(*city.AttackList[0]->WeaponEffectType, WeaponEffectType::气血);
    // 61 seconds less the one taken on arrival. Rows in this list leave out the city's name,
    // unlike those in the player's own list.
    EXPECT_EQ(*city.AttackList[0]->TravelInfo, "01:00抵达");

    // From the model onwards each value sits one key later than in Attacker(): the star is under 9
    // here and under 8 there.
    const auto add = [&](ObjectId id, std::string name) {
        siege_server.Push(SubEventCode{3714}, {{1, id},
                                               {2, int16_t{3}},
                                               {3, int16_t{101}},
                                               {4, uint8_t{3}},
                                               {5, int16_t{0}},
                                               {6, std::move(name)},
                                               {7, std::string("江东")},
                                               {8, std::string("仲谋")},
                                               {9, uint8_t{5}},
                                               {10, 7000}});
    };
    add(kOther, "张飞");
    add(kThird, "赵云");
    EXPECT_EQ(AttackerNames(), (std::vector<std::string>{"关羽", "张飞", "赵云"}));
    EXPECT_EQ(*city.AttackList[1]->Star, 5);  // the pushed star
    EXPECT_EQ(*city.AttackList[1]->OwnerName, "仲谋");

    // An update moves the row, keeps its names and takes the pushed star; a position past the end appends.
    const auto update = [&](ObjectId id, int16_t index) {
        siege_server.Push(
            SubEventCode{3716},
            {{1, id}, {2, index}, {3, int16_t{101}}, {4, uint8_t{2}}, {5, int16_t{61}}, {6, uint8_t{2}}, {7, 8000}});
    };
    // Moves 关羽 from index 0 to 1, so 张飞 slides to the front.
    update(kGeneral, 1);
    EXPECT_EQ(AttackerNames(), (std::vector<std::string>{"张飞", "关羽", "赵云"}));
    EXPECT_EQ(*city.AttackList[1]->Star, 2);
    EXPECT_EQ(*city.AttackList[1]->Power, 8000);
    EXPECT_EQ(*city.AttackList[1]->OwnerName, "玄德");
    EXPECT_EQ(*city.AttackList[1]->TravelInfo, "01:00后返回");
    // Position 40 puts 张飞 last, giving 关羽, 赵云, 张飞. Position -3 is then taken as the front, which
    // brings 赵云 before 关羽.
    update(kOther, 40);
    update(kThird, -3);
    EXPECT_EQ(AttackerNames(), (std::vector<std::string>{"赵云", "关羽", "张飞"}));
    // An update for a general without a row adds none, since it carries no names to show.
    update(ObjectId::FromNumber(0x99), 0);
    EXPECT_EQ(city.AttackList.size(), 3u);

    siege_server.Push(SubEventCode{3715}, {{1, kGeneral}});
    // Removing the same general twice must leave the other rows alone.
    siege_server.Push(SubEventCode{3715}, {{1, kGeneral}});
    EXPECT_EQ(AttackerNames(), (std::vector<std::string>{"赵云", "张飞"}));

    city.TickAll();
    // 张飞 was last updated with status 2 and 61 seconds: 60 on arrival of the event, 59 after this
    // tick.
    EXPECT_EQ(*city.AttackList[1]->TravelInfo, "00:59后返回");
}

TEST_F(SiegeTest, MyGeneralsAttackSpeedUpRecallAndWatch) {
    city.SetupCity(3);
    siege_server.Take();
    const ParameterTable mine{{1, kGeneral},   {2, int16_t{101}}, {3, std::string("关羽")}, {4, uint8_t{0}},
                              {5, int16_t{0}}, {6, int16_t{0}},   {7, uint8_t{3}},          {8, 9000}};
    siege_server.Push(SubEventCode{3711}, {{1, List{mine}}});
    ASSERT_EQ(city.MyList.size(), 1u);
    // Kept across the 3712 events below, which therefore must change this row in place.
    auto& row = *city.MyList[0];
    EXPECT_EQ(*row.TravelInfo, "空闲中");
    EXPECT_EQ(*row.Level, 0);
    EXPECT_EQ(*row.ModelName, "刘备");

    // The row is idle, yet all four commands send. Attacking and watching carry the city the
    // screen is set to, while speeding up and recalling need only the general's id.
    row.AttackCommand.Execute();
    row.SpeedUpCommand.Execute();
    row.CancelCommand.Execute();
    row.ViewCommand.Execute();
    EXPECT_EQ(siege_server.Take(), (Requests{Request(OperationEventCode{3707}, {{1, int16_t{3}}, {2, kGeneral}}),
                                             Request(OperationEventCode{3710}, {{1, kGeneral}}),
                                             Request(OperationEventCode{3708}, {{1, kGeneral}}),
                                             Request(OperationEventCode{3709}, {{1, int16_t{3}}})}));

    // 300 seconds show as 04:59 at once, and city id 3 is turned into its name on a second line.
    siege_server.Push(SubEventCode{3712}, {{1, kGeneral}, {2, uint8_t{1}}, {3, int16_t{3}}, {4, int16_t{300}}});
    EXPECT_EQ(*row.TravelInfo, "04:59抵达\n柴桑");
    siege_server.Push(SubEventCode{3712}, {{1, kGeneral}, {2, uint8_t{0}}});
    EXPECT_EQ(*row.TravelInfo, "04:59抵达\n柴桑");  // until the next second
    city.TickAll();
    EXPECT_EQ(*row.TravelInfo, "空闲中");
    EXPECT_EQ(server.Take(), Requests{});
}

TEST_F(SiegeTest, TabsOfTheDetailAndAnUnknownCity) {
    city.SetupCity(3);
    siege_server.Take();
    // The overview tab needs two answers, the attackers and the status, and asks in that order.
    // 进攻条件 asks for nothing.
    const std::pair<const char*, Requests> cases[] = {
        {"城池概况",
         {Request(OperationEventCode{3713}, {{1, int16_t{3}}}), Request(OperationEventCode{3717}, {{1, int16_t{3}}})}},
        {"我的武将", {Request(OperationEventCode{3711})}},
        {"战报", {Request(OperationEventCode{3720}, {{1, int16_t{3}}})}},
        {"进攻条件", {}},
    };
    for (const auto& [tab, requests] : cases) {
        city.ClickPageTab.Execute(std::string(tab));
        EXPECT_EQ(siege_server.Take(), requests) << tab;
    }

    siege_server.Push(SubEventCode{3720}, {{1, List{ParameterTable{{1, kOther}, {2, std::string("关羽进攻柴桑")}}}}});
    ASSERT_EQ(city.LogList.size(), 1u);
    city.LogList[0]->ClickCommand.Execute();
    EXPECT_EQ(siege_server.Take(), Requests{Request(OperationEventCode{5001}, {{1, kOther}})});

    // City 42 is not in the tables, so neither setting it up nor the tab and watch commands may
    // send a request.
    city.SetupCity(42);
    city.ClickPageTab.Execute(std::string("城池概况"));
    city.ViewCommand.Execute();
    EXPECT_EQ(siege_server.Take(), Requests{});
}

TEST_F(SiegeTest, TheBattleServersProgressAndItsEntryReachTheScreens) {
    Messages::Send(SiegeProgressMessage{"正在连接攻城战服务器...", false});
    EXPECT_EQ(*home.StatusText, "正在连接攻城战服务器...");
    EXPECT_FALSE(*home.IsConnected);
    // Puts each screen on something definite before the entry: the detail on city 3, the home on
    // 王城. Their first requests are dropped so that only the repeated ones count below.
    city.SetupCity(3);
    home.ClickPageTab.Execute(std::string("王城"));
    siege_server.Take();

    Messages::Send(SiegeEnteredMessage{});
    const Requests asked = siege_server.Take();
    // Looks for the two requests instead of comparing the whole queue, because entering may make
    // the screens ask for more and in any order.
    EXPECT_NE(std::ranges::find(asked, Request(OperationEventCode{3721})), asked.end());
    EXPECT_NE(std::ranges::find(asked, Request(OperationEventCode{3717}, {{1, int16_t{3}}})), asked.end());
}

TEST_F(SiegeTest, TheAlertNamesTheLastCityAttackedAndLeadsToIt) {
    auto& alert = Load<视图_攻城战_被攻击提醒>();
    // An unknown city and an event without a city must both leave the alert's name empty. The two
    // known cities after them show that the newest attack replaces the earlier one.
    server.Push(SubEventCode{3719}, {{1, int16_t{42}}});
    server.Push(SubEventCode{3719}, {});
    EXPECT_EQ(*alert.CityName, "");
    server.Push(SubEventCode{3719}, {{1, int16_t{3}}});
    server.Push(SubEventCode{3719}, {{1, int16_t{5}}});
    EXPECT_EQ(*alert.CityName, "汉中");
    EXPECT_TRUE(alert.IsVisible());
    alert.ClickCommand.Execute();
    // The click takes effect over later steps, so the test runs the screens until the detail shows
    // the attacked city before it checks that the alert is gone.
    StepUntil([&] { return city.CityName.Get() == "汉中"; });
    EXPECT_FALSE(alert.IsVisible());
}

TEST_F(SiegeTest, TheServerOpensTheStrongholdNoticeByItsName) {
    AnnouncementObject announcement;
    announcement.title = "进攻据点";
    announcement.content = "今晚八时集结";
    // The notice's text is static and is set before the screen opens, so the new instance has it
    // to show.
    视图_攻城战_进攻据点::Announcement = announcement;
    // The second string is the view's class name without its 视图_ prefix.
    server.Push(SubEventCode{220}, {{1, std::string("用户界面")}, {2, std::string("攻城战_进攻据点")}});
    // Instance may still be null while the screen is opening, so it is tested before its
    // visibility is asked.
    StepUntil([] { return 视图_攻城战_进攻据点::Instance && 视图_攻城战_进攻据点::Instance->IsVisible(); });
    EXPECT_EQ(*视图_攻城战_进攻据点::Instance->Title, "进攻据点");
    EXPECT_EQ(*视图_攻城战_进攻据点::Instance->Content, "今晚八时集结");
}

}  // namespace
}  // namespace vesk::test
