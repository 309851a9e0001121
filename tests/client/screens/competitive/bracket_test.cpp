/*
 * Pushes tournament entrants to the bracket screen and checks which places they fill, who becomes
 * champion and what a tap on a place sends. One entrant carries its places, results and battles
 * for all stages in a single row, and the screen spreads that row over its slots. Each push
 * rebuilds the bracket, so the tests also look at what a slot keeps after an empty push.
 */
#include "client/screens/competitive/bracket.h"

#include "client/screens/competitive/register.h"
#include "shared/meta/rows/characters.h"
#include "shared/meta/rows/models.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

const ObjectId kMember = ObjectId::FromNumber(7), kActor = ObjectId::FromNumber(8);
// The offset of 100 keeps battle ids apart from the member id 7 and the actor id 8: Battle(16) is
// 116. A slot that mixed up two ids would then fail its check.
ObjectId Battle(uint64_t n) {
    return ObjectId::FromNumber(100 + n);
}

struct BracketTest : ScreenTest {
    BracketTest() : ScreenTest({RegisterCompetitive}) {
        // The push carries no icon name. The slots can show this one only by way of the character
        // row and the model it points to.
        const auto model = tables.Add(ModelObject{.Id = 3, .Name = "剑客", .IconPrefab = "剑客头像"});
        tables.Add(CharacterObject{.Id = 2, .ModelMeta = model});
    }

    void PushEntrants(List entrants) { server.Push(SubEventCode{4038}, {{1, std::move(entrants)}}); }

    /// A finalist who won every match: places 3, 18, 26 and 29.
    static ParameterTable Finalist() {
        // Results are at keys 14 to 17, places at 19 to 22 and battles at 25 to 28, each in the
        // stage order 16, 8, 4, 2. The result at 15 is false while its neighbours are true, which
        // shows that each stage reads its own flag.
        return {{0, kMember},
                {2, kActor},
                {3, std::string("吕布")},
                {4, int16_t{5}},
                {12, std::string("并州")},
                {14, true},
                {15, false},
                {16, true},
                {17, true},
                {18, int32_t{60}},
                {19, uint8_t{3}},
                {20, uint8_t{18}},
                {21, uint8_t{26}},
                {22, uint8_t{29}},
                {23, uint8_t{1}},
                {24, uint8_t{2}},
                {25, Battle(16)},
                {26, Battle(8)},
                {27, Battle(4)},
                {28, Battle(2)}};
    }

    // This initialiser runs after the base class and before the constructor body, so the screen is
    // loaded before the model rows are added. That works because the icon is needed only once
    // entrants are pushed.
    视图_巅峰赛& screen = Load<视图_巅峰赛>();
};

TEST_F(BracketTest, AnEntrantFillsAPlaceInEveryStageItReachedAndTheChampionsPlace) {
    OpenNode("联赛", "巅峰赛");
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{6004})});
    PushEntrants({Finalist()});

    struct Case {
        uint8_t position, type;
        bool won;
        ObjectId battle;
    };
    for (const Case& c : {Case{3, 16, true, Battle(16)}, Case{18, 8, false, Battle(8)}, Case{26, 4, true, Battle(4)},
                          Case{29, 2, true, Battle(2)}}) {
        SCOPED_TRACE(c.position);
        const auto& slot = screen.Slot(c.position);
        EXPECT_EQ(*slot.ActorName, "吕布");
        EXPECT_EQ(*slot.ActorId, kActor);
        EXPECT_EQ(*slot.Position, c.position);
        EXPECT_EQ(*slot.Type, c.type);
        EXPECT_EQ(*slot.IsWinner, c.won);
        EXPECT_EQ(*slot.BattleId, c.battle);
        EXPECT_EQ(*slot.Sprite, "剑客头像");
        EXPECT_EQ(*slot.Level, 60);
    }
    // Place 29 belongs to the final and its result at key 17 is true, so the champion's place
    // repeats its position, type and battle.
    EXPECT_TRUE(screen.Slot(29).IsChampion);
    EXPECT_FALSE(screen.Slot(3).IsChampion);
    EXPECT_EQ(*screen.Champion().Position, 29);
    EXPECT_EQ(*screen.Champion().Type, 2);
    EXPECT_EQ(*screen.Champion().BattleId, Battle(2));
    EXPECT_EQ(*screen.Champion().LeagueMemberId, kMember);
    EXPECT_EQ(*screen.Slot(1).ActorName, "");
}

TEST_F(BracketTest, PlacesOutOfTheirStagesRangeAreIgnoredAndTheLastFinalWinnerIsChampion) {
    // Key 19 refuses 17 and 0, and key 20 refuses 16, which belongs to the stage before. A refused
    // place doesn't discard the rest of the row: the second entrant still wins place 30, until the
    // third, pushed later, takes it over.
    PushEntrants({ParameterTable{{3, std::string("甲")}, {19, uint8_t{17}}, {20, uint8_t{16}}},
                  ParameterTable{{3, std::string("乙")}, {19, uint8_t{0}}, {22, uint8_t{30}}, {17, true}},
                  ParameterTable{{3, std::string("丙")}, {22, uint8_t{30}}, {17, true}},
                  ParameterTable{{3, std::string("丁")}, {22, uint8_t{29}}, {17, false}}});
    // The unary plus turns the uint8_t into an int, so that a failure prints a number and not a
    // character.
    for (uint8_t position = 1; position <= 28; ++position) EXPECT_EQ(*screen.Slot(position).ActorName, "") << +position;
    EXPECT_EQ(*screen.Slot(30).ActorName, "丙");
    EXPECT_EQ(*screen.Champion().ActorName, "丙");
    // The entrant in place 29 comes last but lost the final, so it must not displace the champion
    // from place 30.
    EXPECT_FALSE(screen.Slot(29).IsChampion);
    EXPECT_FALSE(screen.Slot(29).IsWinner);
}

TEST_F(BracketTest, EachPushStartsFromAnEmptyBracketAndATapSendsThePlaceAsItStands) {
    PushEntrants({Finalist()});
    server.Push(SubEventCode{4038}, {});  // no list: the bracket stays empty
    EXPECT_EQ(*screen.Slot(3).ActorName, "");
    EXPECT_EQ(*screen.Champion().ActorName, "");
    server.Take();

    // An emptied place keeps its membership and still asks.
    screen.Slot(3).ClickCommand.Execute();
    PushEntrants({Finalist()});
    screen.Slot(26).ClickCommand.Execute();
    screen.Champion().ClickCommand.Execute();
    const auto replay = [](int16_t season, uint8_t type, ObjectId battle, uint8_t position, const std::string& name) {
        return Request(OperationEventCode{6015},
                       {{1, season}, {2, type}, {3, battle}, {4, kMember}, {5, position}, {6, name}});
    };
    // The first tap hit the emptied place: season, type, battle, position and name are back to
    // their defaults and only the member id is left. The champion's tap sends the final's own
    // data, type 2 and place 29.
    EXPECT_EQ(server.Take(), (Requests{replay(0, 0, ObjectId(), 0, ""), replay(5, 4, Battle(4), 26, "吕布"),
                                       replay(5, 2, Battle(2), 29, "吕布")}));
}

}  // namespace
}  // namespace vesk::test
