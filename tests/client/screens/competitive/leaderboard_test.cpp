/*
 * Checks the leaderboard screen: which board it opens on, how tabs and other screens choose a
 * board, and how each answer is turned into rows and the player's own line. The request code is
 * 2201 plus the number of the board, and the answer comes back under the same code. The national
 * board of generals also carries the id of the selected general. The generals must be in the
 * tables before the screen starts, and this decides how the fixtures are built.
 */
#include "client/screens/competitive/leaderboard.h"

#include "client/screens/competitive/register.h"
#include "client/ui/framework/screen_requests.h"
#include "shared/meta/rows/generals.h"
#include "shared/meta/rows/models.h"
#include "shared/meta/rows/payments.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

using Board = 视图_排行榜::RankTypeCode;

// Not in the world, so that the screen is made and started when a test wants it to, with the tables there.
struct LeaderboardTables : ScreenTest {
    LeaderboardTables() : ScreenTest({RegisterCompetitive}, Stage::Creation) {}

    // Returns a value only so that a member initialiser can call it.
    bool FillTables() {
        const auto model = tables.Add(ModelObject{.Id = 124, .Name = "华佗", .IconPrefab = "华佗头像"});
        tables.Add(AnimalObject{.Id = 24, .AnimalName = "华佗", .PrefabModel = model, .Enable = true});
        // Without PrefabModel this general has no icon, which the picker must bear.
        tables.Add(AnimalObject{.Id = 7, .AnimalName = "曹操", .Enable = true});
        // Enable is left out, and that alone keeps this general out of the picker.
        tables.Add(AnimalObject{.Id = 9, .AnimalName = "张辽"});
        tables.Add(VIPObject{.Id = 3, .Name = VIPType::太守});
        return true;
    }
    // Base members are initialised before those of a derived fixture, so the rows exist by the
    // time LeaderboardTest loads its screen. Filling the tables in a derived constructor body
    // would be too late, since that runs after the load.
    bool filled = FillTables();
};

struct LeaderboardTest : LeaderboardTables {
    // Drops the request that opening sends, so that tests see only what they cause themselves.
    void Open() {
        OpenNode("其他", "排行榜");
        server.Take();
    }

    视图_排行榜& screen = Load<视图_排行榜>();
};

const OperationRequest kLevelBoard = Request(OperationEventCode{2201});

TEST_F(LeaderboardTest, OpensOnTheLastBoardAndAsksForEachTabByItsName) {
    OpenNode("其他", "排行榜");
    EXPECT_EQ(server.Take(), Requests{kLevelBoard});
    // The first general in the picker is selected without a click, which gives the national board
    // an id to ask for.
    EXPECT_EQ(screen.HeroName, "华佗");
    ASSERT_EQ(screen.AnimalList.size(), 2u);  // the disabled general is not offered
    EXPECT_EQ(screen.AnimalList[0]->Sprite, "华佗头像");
    EXPECT_EQ(screen.AnimalList[1]->Sprite, "");  // a general without a model row has no icon

    screen.点击排行榜按钮.Execute(std::string("帮战积分榜"));
    screen.点击排行榜按钮.Execute(std::string("武将国服榜"));
    screen.点击排行榜按钮.Execute(std::string("7"));  // a number names a board too
    // The tabs are boards 3, 10 and 7, hence 2204, 2211 and 2208. Only 2211 has a parameter, the
    // selected general's id 24.
    EXPECT_EQ(server.Take(),
              (Requests{Request(OperationEventCode{2204}), Request(OperationEventCode{2211}, {{1, int16_t{24}}}),
                        Request(OperationEventCode{2208})}));
    EXPECT_EQ(screen.RankType, Board::城堡等级榜);
    EXPECT_EQ(screen.PageIndex, 7);
}

TEST_F(LeaderboardTest, ABoardThatDoesNotExistChangesNothing) {
    Open();
    // Starts from a board other than the first, so that a wrong name which reset the choice would
    // be noticed.
    screen.点击排行榜按钮.Execute(std::string("杀敌排行榜"));
    server.Take();
    // The last board is number 10, so 11 is just past the end. 等级 is only part of a name, and
    // 帮派士兵排行榜 is the name of a list on the screen but not of a board.
    for (const char* name : {"11", "255", "等级", "帮派士兵排行榜"}) screen.点击排行榜按钮.Execute(std::string(name));
    // The cast skips the parsing of names, so the handler has to refuse a number out of range by
    // itself.
    screen.OnClickRankType(static_cast<Board>(11));
    EXPECT_EQ(server.Take(), Requests{});
    EXPECT_EQ(screen.RankType, Board::杀敌排行榜);
}

TEST_F(LeaderboardTest, EachBoardFillsItsOwnListAndTheSharedOwnLine) {
    struct Case {
        int16_t code;
        ParameterTable line;
        // A pointer to member lets one loop read a different list of the same screen for each
        // code.
        ObservableList<视图_排行榜::ItemViewModel> 视图_排行榜::* list;
        std::vector<std::string> row;  // player, value, faction, general
        std::vector<std::string> own;  // rank, value, faction, general, player
    };
    // Key 3 is a faction on most boards but a general on 2202 and 2211, and on 2204 the faction is
    // at key 2 with no player at all. The level board writes 2转80 in a row but plain 80 in the own
    // line. The title board turns 3 into the VIP row's name 太守, and 5000000000 on 2210 doesn't fit
    // in 32 bits.
    const Case cases[] = {
        {2201,
         {{1, uint8_t{1}}, {2, "赵云"}, {3, "桃园"}, {4, uint8_t{80}}, {5, uint8_t{2}}},
         &视图_排行榜::等级排行榜,
         {"赵云", "2转80", "桃园", ""},
         {"1", "80", "桃园", "-", "赵云"}},
        {2202,
         {{1, uint8_t{2}}, {2, "甘宁"}, {3, "吕布"}, {4, int32_t{9000}}},
         &视图_排行榜::武将战力榜,
         {"甘宁", "9000", "", "吕布"},
         {"2", "9000", "-", "吕布", "甘宁"}},
        {2203,
         {{1, uint8_t{3}}, {2, "甘宁"}, {3, "江东"}, {4, int32_t{1200}}},
         &视图_排行榜::个人联赛榜,
         {"甘宁", "1200", "江东", ""},
         {"3", "1200", "江东", "-", "甘宁"}},
        {2204,
         {{1, uint8_t{1}}, {2, "江东"}, {3, int32_t{500}}},
         &视图_排行榜::帮战积分榜,
         {"", "500", "江东", ""},
         {"1", "500", "江东", "-", "-"}},
        {2205,
         {{1, uint8_t{4}}, {2, "甘宁"}, {3, "江东"}, {4, uint8_t{33}}},
         &视图_排行榜::通天塔榜,
         {"甘宁", "33", "江东", ""},
         {"4", "33", "江东", "-", "甘宁"}},
        {2207,
         {{1, uint8_t{1}}, {2, "甘宁"}, {3, "江东"}, {4, uint8_t{3}}},
         &视图_排行榜::官职排行榜,
         {"甘宁", "太守", "江东", ""},
         {"1", "太守", "江东", "-", "甘宁"}},
        {2208,
         {{1, uint8_t{1}}, {2, "甘宁"}, {3, "江东"}, {4, uint8_t{12}}},
         &视图_排行榜::城堡等级榜,
         {"甘宁", "12", "江东", ""},
         {"1", "12", "江东", "-", "甘宁"}},
        {2209,
         {{1, uint8_t{1}}, {2, "甘宁"}, {3, "江东"}, {4, int32_t{777}}},
         &视图_排行榜::杀敌排行榜,
         {"甘宁", "777", "江东", ""},
         {"1", "777", "江东", "-", "甘宁"}},
        {2210,
         {{1, uint8_t{1}}, {2, "甘宁"}, {3, "江东"}, {4, int64_t{5'000'000'000}}},
         &视图_排行榜::帮派士兵排行榜,
         {"甘宁", "5000000000", "江东", ""},
         {"1", "5000000000", "江东", "-", "甘宁"}},
        {2211,
         {{1, uint8_t{5}}, {2, "甘宁"}, {3, "华佗"}, {4, int32_t{4321}}},
         &视图_排行榜::武将国服榜,
         {"甘宁", "4321", "", "华佗"},
         {"5", "4321", "-", "华佗", "甘宁"}},
    };
    Open();  // the level board is shown throughout: every answer fills its own list all the same
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The same line is sent twice as a row and once as the own line, so differences between
        // c.row and c.own come from formatting alone.
        server.Push(SubEventCode{c.code}, {{1, List{c.line, c.line}}, {2, c.line}});
        const auto& list = screen.*c.list;
        ASSERT_EQ(list.size(), 2u);
        const auto& row = *list[0];
        EXPECT_EQ((std::vector<std::string>{row.PlayerName, row.RankValue, row.FactionName, row.AnimalName}), c.row);
        // The own line shows a dash where a board has no such column, while a row leaves that cell
        // empty.
        EXPECT_EQ((std::vector<std::string>{screen.Rank, screen.RankValue, screen.FactionName, screen.AnimalName,
                                            screen.PlayerName}),
                  c.own);
    }
    // An answer fills its list without turning the page, so a late answer can't pull the player
    // away from the board on view.
    EXPECT_EQ(screen.RankType, Board::等级排行榜);
}

TEST_F(LeaderboardTest, OffTheBoardTheOwnLineSaysSoInTheBoardsWords) {
    const std::pair<int16_t, std::string> cases[] = {{2201, "-"},      {2204, "-"},      {2207, "布衣"},
                                                     {2208, "未上榜"}, {2209, "未上榜"}, {2210, "未上榜"}};
    Open();
    for (const auto& [code, value] : cases) {
        // The first push puts the player on the board and the empty one takes the player off it.
        // Without the first, values left over from an earlier answer could go unnoticed. The name
        // is cleared to empty text, not to a dash.
        server.Push(SubEventCode{code}, {{2, ParameterTable{{1, uint8_t{1}}, {2, "甘宁"}}}});
        server.Push(SubEventCode{code}, {});
        EXPECT_EQ((std::vector<std::string>{screen.Rank, screen.RankValue, screen.FactionName, screen.AnimalName,
                                            screen.PlayerName}),
                  (std::vector<std::string>{"-", value, "-", "-", ""}))
            << code;
    }
    // A VIP level that the table doesn't know is the lowest title.
    server.Push(SubEventCode{2207}, {{1, List{ParameterTable{{1, uint8_t{1}}, {4, uint8_t{99}}}}},
                                     {2, ParameterTable{{1, uint8_t{1}}, {4, uint8_t{99}}}}});
    // Level 99 has no VIP row, and both the own line and the list row fall back to the same title.
    EXPECT_EQ(screen.RankValue, "布衣");
    EXPECT_EQ(screen.官职排行榜[0]->RankValue, "布衣");
    // The spending board's answer is taken and shows nothing.
    server.Push(SubEventCode{2206}, {{1, List{ParameterTable{{1, uint8_t{1}}}}}});
    EXPECT_EQ(screen.RankValue, "布衣");
}

TEST_F(LeaderboardTest, OtherScreensOpenABoardOrAGeneralsNationalBoard) {
    // From the faction war, with the leaderboard closed: the show hook asks for the board.
    ScreenRequests::Open(open::排行榜{.Board = Board::帮战积分榜});
    // Showing the page takes some steps after the call, and the request is expected only after
    // them.
    Step(5);
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{2204})});
    EXPECT_EQ(screen.RankType, Board::帮战积分榜);

    // Open already: only the board changes.
    ScreenRequests::Open(open::排行榜{.Board = Board::个人联赛榜});
    Step(5);
    // With the page already open the show hook doesn't run again, so the board changes without a
    // request.
    EXPECT_EQ(server.Take(), Requests{});
    EXPECT_EQ(screen.RankType, Board::个人联赛榜);

    // From the picker, open: asked once. A general that the table lacks keeps the selection.
    screen.AnimalList[1]->ClickCommand.Execute();
    ScreenRequests::Open(open::武将国服榜{.AnimalType = 99});
    // The click on the second general asks for id 7. The request for general 99 finds no such row,
    // keeps 7 selected and asks for it once more, which makes two equal requests.
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{2211}, {{1, int16_t{7}}}),
                                       Request(OperationEventCode{2211}, {{1, int16_t{7}}})}));
    EXPECT_EQ(screen.HeroName, "曹操");
    // Still 2, the number of 个人联赛榜 (2203 less 2201): asking for a general's board this way doesn't
    // move the page index.
    EXPECT_EQ(screen.PageIndex, 2);
}

TEST_F(LeaderboardTest, TheGeneralsScreenOpensTheNationalBoardClosedAndItIsAskedForTwice) {
    ScreenRequests::Open(open::武将国服榜{.AnimalType = 7});
    Step(5);
    const auto hero = Request(OperationEventCode{2211}, {{1, int16_t{7}}});
    // One request goes out at once, even without a loaded screen, as the test below shows. The
    // other comes when the page is shown.
    EXPECT_EQ(server.Take(), (Requests{hero, hero}));
    EXPECT_FALSE(screen.ShowAnimalMetaList);
}

using LeaderboardBeforeStartTest = LeaderboardTables;

TEST_F(LeaderboardBeforeStartTest, ABoardChosenBeforeTheScreenStartsIsTheOneItOpensOn) {
    ScreenRequests::Open(open::武将国服榜{.AnimalType = 7});  // nothing to open yet: the request is kept
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{2211}, {{1, int16_t{7}}})}));
    // Its start takes the board and the general in place of the first ones.
    视图_排行榜& screen = Load<视图_排行榜>();
    // A start without a kept choice would select the level board and 华佗, the first general in the
    // picker, so both checks fail if the kept choice is lost.
    EXPECT_EQ(screen.RankType, 视图_排行榜::RankTypeCode::武将国服榜);
    EXPECT_EQ(screen.HeroName, "曹操");
}

}  // namespace
}  // namespace vesk::test
