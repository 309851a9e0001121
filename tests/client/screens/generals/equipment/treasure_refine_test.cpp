/*
 * Drives the refine screens for weapons and artifacts with server pushes and commands, then checks
 * the view models and the requests sent. A list push sorts the pieces, settles the selection and
 * asks for the needs if the piece has a next level; the needs push fills the amount, its colours
 * and both gain lists. The selection sits in UiState, which the screens share. Take empties the
 * record of requests, so each comparison covers only what was sent since the previous Take.
 */
#include "client/screens/generals/equipment/treasure_refine.h"

#include "tests/client/screens/generals/equipment/treasures_test.h"

namespace vesk::test {
namespace {

// The same number asks and answers: OperationEventCode 1514 requests the list that SubEventCode
// 1514 delivers, and 3451 does the same for the needs.
constexpr SubEventCode kWeaponList{1514}, kWeaponNeeds{3451}, kArtifactList{1515}, kArtifactNeeds{3452};

struct TreasureRefineTest : TreasureTest {
    视图_神兵炼化& weapons = Load<视图_神兵炼化>();

    using Gain = std::vector<IntItem>;
    template <class List>
    static std::vector<std::string> Gains(const List& list) {
        std::vector<std::string> lines;
        for (const auto& row : list) lines.push_back(*row->Name + " " + *row->GainValue);
        return lines;
    }
};

TEST_F(TreasureRefineTest, AsksTheNeedsOfASelectionThatLeadsOnAndShowsBothGainLists) {
    OpenNode("武将", "神兵炼化");
    server.Push(kWeaponList, {{1, List{Entry(1, 15012), Entry(2, 15015)}}, {2, Id(2)}, {3, uint8_t{3}}});
    EXPECT_EQ(server.Take(),
              (Requests{Request(OperationEventCode{1514}), Request(OperationEventCode{3451}, {{1, Id(2)}})}));
    EXPECT_EQ(*weapons.LabelTarget, "六级神兵");  // no cap here
    EXPECT_EQ(weapons.LuckAmount, 3);

    log.AllowErrors("炼化属性不存在 99");
    // An amount of 15 turns TextColor1 green and leaves TextColor2 red, so it covers the first
    // cost but not the second. Gain 99 has no table row and drops out, while the key 4 rows keep
    // the order sent; 250 of the percentage gain reads 2.5%.
    server.Push(kWeaponNeeds,
                {{1, true}, {2, int32_t{15}}, {3, Gain{{1, 120}, {99, 5}}}, {4, Gain{{2, 250}, {1, 80}}}});
    EXPECT_TRUE(weapons.CanRefine);
    EXPECT_EQ(Gains(weapons.RefineGain), (std::vector<std::string>{"伤害 120"}));
    EXPECT_EQ(Gains(weapons.UnsavedGain), (std::vector<std::string>{"暴击率 2.5%", "伤害 80"}));
    EXPECT_TRUE(weapons.HasUnsaved);
    EXPECT_EQ(weapons.RealAmount1, 15);
    EXPECT_EQ(weapons.TextColor1->g, 255);
    EXPECT_EQ(weapons.TextColor2->r, 255);
    EXPECT_EQ(weapons.TextColor2->g, 0);

    // Exactly the advanced cost is enough for it; an empty pending list clears the pending state.
    server.Push(kWeaponNeeds, {{2, int32_t{10}}, {4, Gain{}}});
    EXPECT_EQ(weapons.TextColor1->r, 0);
    EXPECT_FALSE(weapons.HasUnsaved);
    EXPECT_TRUE(weapons.UnsavedGain.empty());
    EXPECT_TRUE(weapons.RefineGain.empty());
}

TEST_F(TreasureRefineTest, APieceWithoutANextLevelClearsWhatTheLastOneShowedAndAsksNothing) {
    server.Push(kWeaponList, {{1, List{Entry(1, 15012), Entry(2, 15016)}}, {2, Id(1)}});
    // Fills every field first, so that the checks after the click prove clearing and not just
    // initial values.
    server.Push(kWeaponNeeds, {{1, true}, {2, int32_t{30}}, {3, Gain{{1, 120}}}, {4, Gain{{1, 90}}}});
    server.Take();
    weapons.OnClickSelectItem(*weapons.EquipmentList[0]);  // the level-6 one, sorted first
    EXPECT_TRUE(server.Take().empty());
    EXPECT_FALSE(weapons.HasTarget);
    EXPECT_EQ(*weapons.LabelTarget, "");
    EXPECT_FALSE(weapons.CanRefine);
    EXPECT_FALSE(weapons.HasUnsaved);
    EXPECT_TRUE(weapons.RefineGain.empty());
    EXPECT_TRUE(weapons.UnsavedGain.empty());
    EXPECT_EQ(*UiState::SelectedPropId, Id(2));
    // Refine and save still name the selected piece: the server judges.
    weapons.开始炼化.Execute();
    // The mode is false until a command sets it, so an untouched screen refines in the advanced
    // mode.
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{3453}, {{1, Id(2)}, {2, false}})}));
}

TEST_F(TreasureRefineTest, TheModeTravelsWithTheRefineAndNothingGoesWithoutASelection) {
    weapons.开始炼化.Execute();
    weapons.保存炼化属性.Execute();
    EXPECT_TRUE(server.Take().empty());

    视图_仙器炼化& artifacts = Load<视图_仙器炼化>();
    // Item 5 is not in the list pushed next, so the selection falls to item 6, the first received,
    // although sorting by level puts it second.
    UiState::SelectedPropId = Id(5);  // left by a weapon screen
    server.Push(kArtifactList, {{1, List{Entry(6, 20011), Entry(7, 20013)}}});
    EXPECT_EQ(Names(artifacts.EquipmentList), (std::vector<std::string>{"三阶仙器", "一阶仙器*"}));
    artifacts.设置超级炼化.Execute();
    artifacts.开始炼化.Execute();
    artifacts.设置高级炼化.Execute();
    artifacts.开始炼化.Execute();
    artifacts.保存炼化属性.Execute();
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{3452}, {{1, Id(6)}}),
                                       Request(OperationEventCode{3454}, {{1, Id(6)}, {2, true}}),
                                       Request(OperationEventCode{3454}, {{1, Id(6)}, {2, false}}),
                                       Request(OperationEventCode{3456}, {{1, Id(6)}})}));
    // 25 covers the super cost, where 15 did not in the first test.
    server.Push(kArtifactNeeds, {{1, true}, {2, int32_t{25}}});
    EXPECT_EQ(artifacts.TextColor2->g, 255);
}

}  // namespace
}  // namespace vesk::test
