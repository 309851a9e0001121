/*
 * Exercises the upgrade screens: one consumed candidate for a weapon, two for an artifact. A list
 * push selects a piece and asks for its needs unless it is capped; the needs push brings the
 * price, the stones and the candidates; choosing candidates fills the slots, and submit sends a
 * request or shows a toast with the reason it did not. The selected id is kept in UiState and
 * outlives a list push, so the order of pushes and of assignments to it decides what each case
 * selects.
 */
#include "client/screens/generals/equipment/treasure_upgrade.h"

#include "tests/client/screens/generals/equipment/treasures_test.h"

namespace vesk::test {
namespace {

constexpr SubEventCode kWeaponList{1512}, kWeaponNeeds{3423}, kArtifactList{1513}, kArtifactNeeds{3424};

struct TreasureUpgradeTest : TreasureTest {
    视图_神兵升级& weapons = Load<视图_神兵升级>();

    /// Shows the weapon screen with levels 2, 4 and 3 of the plain chain, and the level-4 one selected.
    void ShowWeapons() {
        OpenNode("武将", "神兵升级");
        server.Push(kWeaponList,
                    {{1, List{Entry(1, 15012), Entry(2, 15014, true), Entry(3, 15013)}}, {2, Id(2)}, {3, uint8_t{7}}});
    }
    // Key 1 is the price, 2 the stones needed, 3 the stones held and 101 the candidates. Type 99
    // is in no table, so three entries give two rows: item 11, bound and level 1, then item 12.
    void Needs(SubEventCode code, int32_t need, int32_t has) {
        server.Push(code, {{1, int32_t{1000}},
                           {2, need},
                           {3, has},
                           {101, List{Entry(11, 15011, true), Entry(12, 15012), Entry(13, 99)}}});
    }
};

TEST_F(TreasureUpgradeTest, SelectsThePieceTheServerNamesAsksItsNeedsAndSortsByLevel) {
    ShowWeapons();
    EXPECT_EQ(server.Take(),
              (Requests{Request(OperationEventCode{1512}), Request(OperationEventCode{3423}, {{1, Id(2)}})}));
    // The server sent levels 2, 4 and 3; the list runs from the highest level down, and the star
    // marks the piece named by key 2.
    EXPECT_EQ(Names(weapons.EquipmentList), (std::vector<std::string>{"四级神兵*", "三级神兵", "二级神兵"}));
    EXPECT_EQ(weapons.LuckAmount, 7);
    EXPECT_EQ(*UiState::SelectedPropId, Id(2));
    EXPECT_EQ(*weapons.Label0, "四级神兵");
    EXPECT_TRUE(weapons.Lock0);
    EXPECT_EQ(*weapons.LabelTarget, "五级神兵");
    // The target is the next level of the same chain: 15014 leads to 15015, whose icon is 剑5.
    EXPECT_EQ(*weapons.SpriteTarget, "剑5");
    EXPECT_FALSE(weapons.FullLevel);
}

TEST_F(TreasureUpgradeTest, PreselectsWhatAnotherScreenLeftOrTheFirstAsReceived) {
    struct Case {
        ObjectId stored, named;
        std::string selected;  // empty: none
    };
    // Stored 3 is in the list and wins. Stored 9 and named 8 are not, so item 1 is taken: it was
    // received first, though it stands second once sorted. With neither id set, nothing is
    // selected.
    for (const Case& c :
         {Case{Id(3), {}, "三级神兵*"}, Case{Id(9), {}, "二级神兵*"}, Case{{}, Id(8), "二级神兵*"}, Case{{}, {}, ""}}) {
        UiState::SelectedPropId = c.stored;
        server.Push(kWeaponList, {{1, List{Entry(1, 15012), Entry(3, 15013)}}, {2, c.named}});
        const auto names = Names(weapons.EquipmentList);
        const auto selected = std::ranges::find_if(names, [](const std::string& n) { return n.ends_with("*"); });
        EXPECT_EQ(selected == names.end() ? "" : *selected, c.selected) << c.stored.ToString() << c.named.ToString();
    }
    // Without a selection nothing is asked.
    EXPECT_EQ(server.Take().size(), 3u);
}

TEST_F(TreasureUpgradeTest, SubmitsOnlyWithACandidateAndEnoughStonesAndTheLuckChosen) {
    ShowWeapons();
    Needs(kWeaponNeeds, 5, 4);
    EXPECT_EQ(*weapons.BTStr, "4/5");
    EXPECT_EQ(weapons.BTColor->r, 255);
    EXPECT_EQ(weapons.Price, 1000);
    ASSERT_EQ(weapons.CandidateList.size(), 2u);  // the unknown type is skipped
    server.Take();

    // No candidate yet, which gives the first toast. The submit after the choice passes that check
    // and fails on 4 stones out of 5, which gives the second.
    weapons.OnSubmitCommand();
    weapons.OnClickCommand1();
    EXPECT_TRUE(weapons.ShowBelowEquip);
    weapons.OnSelectCandidate(*weapons.CandidateList[0]);
    EXPECT_FALSE(weapons.ShowBelowEquip);
    EXPECT_TRUE(weapons.SlotReady1);
    EXPECT_TRUE(weapons.Lock1);
    EXPECT_EQ(*weapons.Label1, "一级神兵");
    weapons.OnSubmitCommand();
    EXPECT_EQ(TakeToasts(), (std::vector<std::string>{"还不具备升级条件", "补天数量不足"}));

    // Pushing the needs again keeps the chosen candidate: the submit below still names item 11.
    // Having exactly the number needed is enough.
    Needs(kWeaponNeeds, 5, 5);
    EXPECT_EQ(weapons.BTColor->r, 0);
    weapons.OnClickLuckCommand.Execute();
    // The two luck props exclude each other, so choosing the super one switches the plain one off.
    // A second click on it, at the end of the test, switches it off again.
    weapons.OnClickSuperLuckCommand.Execute();
    EXPECT_FALSE(weapons.UseLuckProp);
    EXPECT_TRUE(weapons.UseSuperLuckProp);
    weapons.OnSubmitCommand();
    EXPECT_EQ(server.Take(),
              (Requests{Request(OperationEventCode{3425}, {{1, Id(2)}, {2, Id(11)}, {3, false}, {4, true}})}));
    weapons.OnClickSuperLuckCommand.Execute();
    EXPECT_FALSE(weapons.UseSuperLuckProp);
}

TEST_F(TreasureUpgradeTest, ACappedSelectionForgetsTheCandidatesAndAsksNothing) {
    ShowWeapons();
    Needs(kWeaponNeeds, 1, 5);
    weapons.OnClickCommand1();
    weapons.OnSelectCandidate(*weapons.CandidateList[0]);
    server.Take();
    // Level 5 is the cap on this screen even though the tables hold a level 6, which the refine
    // screen does offer as a target.
    server.Push(kWeaponList, {{1, List{Entry(4, 15015), Entry(2, 15014)}}, {2, Id(4)}});
    EXPECT_TRUE(weapons.FullLevel);
    EXPECT_FALSE(weapons.SlotReady1);
    EXPECT_EQ(*weapons.Label0, "五级神兵");
    EXPECT_TRUE(server.Take().empty());
    weapons.OnSubmitCommand();
    EXPECT_EQ(TakeToasts(), (std::vector<std::string>{"还不具备升级条件"}));
    EXPECT_TRUE(server.Take().empty());

    // A level below the cap is not capped, even at the top of another chain; its target stays the last one found.
    server.Push(kWeaponList, {{1, List{Entry(5, 15024)}}, {2, Id(5)}});
    EXPECT_FALSE(weapons.FullLevel);
    EXPECT_FALSE(weapons.HasTarget);
    // The cap alone decides whether the needs are asked. This piece has no target and they are
    // still requested, unlike on the refine screen, where a missing next level stops the request.
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{3423}, {{1, Id(5)}})}));
}

TEST_F(TreasureUpgradeTest, AnArtifactTakesTwoDifferentCandidatesAndShowsTheSecondsBond) {
    视图_仙器升阶& artifacts = Load<视图_仙器升阶>();
    OpenNode("武将", "仙器升阶");
    // The weapon screen's selection names no artifact: the first as received is chosen.
    UiState::SelectedPropId = Id(2);
    server.Push(kArtifactList, {{1, List{Entry(6, 20013), Entry(7, 20014)}}});
    EXPECT_EQ(Names(artifacts.EquipmentList), (std::vector<std::string>{"四阶仙器", "三阶仙器*"}));
    server.Push(
        kArtifactNeeds,
        {{2, int32_t{5}}, {3, int32_t{9}}, {101, List{Entry(11, 20011), Entry(12, 20012, true), Entry(13, 20011)}}});
    // These refer to rows that the needs push has just created, so they can only be taken after
    // it.
    auto& first = *artifacts.CandidateList[0];
    auto& bound = *artifacts.CandidateList[1];
    auto& third = *artifacts.CandidateList[2];

    artifacts.OnClickCommand1();
    artifacts.OnSelectCandidate(first);
    // Only slot 1 is filled, so this submit yields the single toast checked further down; both
    // slots are needed.
    artifacts.OnSubmitCommand();
    artifacts.OnClickCommand2();
    artifacts.OnSelectCandidate(first);  // already in slot 1
    EXPECT_FALSE(artifacts.SlotReady2);
    // The refused choice leaves slot 2 as the one being filled, so no new click on it is needed.
    artifacts.OnSelectCandidate(bound);
    EXPECT_TRUE(artifacts.Lock2);
    artifacts.OnClickCommand1();
    artifacts.OnSelectCandidate(third);  // releases the first, keeps slot 2
    EXPECT_FALSE(first.Selected);
    EXPECT_EQ(bound.TargetSlotId, 2);
    EXPECT_EQ(third.TargetSlotId, 1);
    server.Take();
    artifacts.OnSubmitCommand();
    EXPECT_EQ(TakeToasts(), (std::vector<std::string>{"还不具备升级条件"}));
    // Key 2 is the candidate of slot 1 and key 3 that of slot 2: item 13 has replaced item 11, and
    // item 12 stayed.
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{3426}, {{1, Id(6)}, {2, Id(13)}, {3, Id(12)}})}));

    // Selecting another piece empties the slots, since the candidates belonged to the previous
    // one.
    artifacts.OnClickSelectItem(*artifacts.EquipmentList[0]);
    EXPECT_FALSE(artifacts.Lock2);
    EXPECT_FALSE(artifacts.SlotReady2);
    EXPECT_EQ(*artifacts.LabelTarget, "五阶仙器");
}

}  // namespace
}  // namespace vesk::test
