/*
 * Feeds the item row view models with values and compares the texts and flags they derive. Most
 * cases run several inputs through one row object in a fixed order, because a row may keep its
 * former text or sprite when new input has no match. Reordering the inputs would change the
 * expected results.
 */
#include "client/items/rows/equipment_row.h"
#include "client/items/rows/general_row.h"
#include "client/items/rows/prop_row.h"
#include "client/items/rows/skin_row.h"
#include "client/items/rows/spell_row.h"
#include "tests/support/items/items_test.h"

namespace vesk::test {
namespace {

using RowsTest = ItemsTest;

TEST_F(RowsTest, AGainCarriesItsSign) {
    // Seven gains give five rows, since stats 3 and 9 yield none. Stat 2 is in hundredths of a
    // percent, so 150 becomes +1.5%, and zero takes a plus sign.
    EXPECT_EQ(Lines(GainRows({{2, 150}, {2, 200}, {2, -25}, {1, 0}, {1, -12}, {3, 1}, {9, 1}}),
                    [](auto& row) { return *row.GainValue; }),
              (Texts{"+1.5%", "+2%", "-0.25%", "+0", "-12"}));
}

TEST_F(RowsTest, APartShowsEachModeAndRemembersThemOverAReset) {
    using enum EquipmentTypeCode;
    EquipmentItemViewModel row(EquipmentPartTypeCode::武器);
    const auto show = [&](EquipmentTypeCode mode) {
        row.显示装备(mode);
        return row.Ready ? Format("{0} {1} {2}", row.Name, row.Level, row.Bind) : "empty";
    };
    // A null row is reported with the part's name and leaves the part empty, whatever the other
    // arguments say.
    row.SetMeta(nullptr, 30, 40, true, true);
    row.SetBaseMeta(nullptr);
    EXPECT_EQ(log.TakeErrors("meta is null武器"), 1);
    EXPECT_EQ(show(神兵), "empty");
    EXPECT_EQ(row.LevelText, "未装备");

    row.SetMeta(iron_sword, 30, 0, true, true);
    EXPECT_TRUE(row.Ready && row.HasSB && !row.HasXQ);
    row.Reset();
    EXPECT_FALSE(row.Ready);
    // Braces evaluate from left to right, so 仙器 is shown last. It finds nothing, and the caption
    // checked below is still the one from 普通装备 at level 1.
    EXPECT_EQ((Texts{show(神兵), show(普通装备), show(仙器)}), (Texts{"青釭剑 3 True", "铁剑 1 False", "empty"}));
    EXPECT_EQ(row.LevelText, "1级") << "a part shown empty keeps its caption";
}

TEST_F(RowsTest, AnItemsAmountShowsFromTwoOn) {
    PropItemViewModel row(tables.Add(PropObject{.Id = 1, .Name = "银币"}), 1);
    Texts shown;
    // The row starts at 1, which hides the amount as 0 and negative numbers do; the first amount
    // shown is 2.
    for (const int32_t amount : {1, 2, 99999, 0, -3}) {
        row.Amount = amount;
        shown.push_back(row.AmountText);
    }
    EXPECT_EQ(shown, (Texts{"", "2", "99999", "", ""}));
}

TEST_F(RowsTest, AGeneralWearsItsSkinOrItsOwnModel) {
    tables.Add(ModelObject{.Id = 2, .IconPrefab = "金甲"});
    tables.Add(AnimalObject{.Id = 5, .PrefabModel = tables.Add(ModelObject{.Id = 1, .IconPrefab = "白袍"})});
    AnimalItemViewModel row(Id(1));
    // Model 0 means the animal's own model, 白袍, and model 2 overrides it with 金甲. Type 6 has no
    // row, so the last sprite stays, although model 1 by itself would be 白袍.
    for (const auto& [type, model, sprite] :
         {std::tuple<int16_t, int16_t, std::string>{5, 0, "白袍"}, {5, 2, "金甲"}, {6, 1, "金甲"}}) {
        row.Update({{1, type}, {2, "子龙"}, {3, 30}, {30, uint8_t{1}}, {35, model}});
        EXPECT_EQ(Format("{0} {1} {2} {3}", row.AnimalName, row.Level, row.Quality, row.Sprite),
                  "子龙 30 神将 " + sprite);
    }
}

TEST_F(RowsTest, ASkillKeepsItsTextAtALevelThatHasNone) {
    tables.Add(SpellObject{.Id = 4, .Level1 = "一", .Level5 = "五"});
    AnimalSpellViewModel row(4);
    // Level 6 follows level 1 on purpose: it has no text, so "一" must remain. Level 5 then shows
    // that a later match still replaces it.
    for (const auto& [level, text] : {std::pair{0, ""}, {1, "一"}, {6, "一"}, {5, "五"}}) {
        row.Level = level;
        row.UpdateSpellDesc();
        EXPECT_EQ(row.SpellDesc, text);
    }
}

TEST_F(RowsTest, ASkinsStatusFollowsOwnershipAndPrice) {
    SkinItem skin;
    // Not being received outweighs being active, so the first case reads 未购买. CanBuy is false only
    // at the price of 1000000, and stays true for the skin already owned at 880.
    for (const auto& [received, active, price, expected] : {std::tuple{false, true, 0, "未购买 True"},
                                                            {true, false, 1000000, "未激活 False"},
                                                            {true, true, 880, "已激活 True"}}) {
        skin.Received = received, skin.Active = active, skin.Price = price;
        skin.UpdateStatus();
        EXPECT_EQ(Format("{0} {1}", skin.Status, skin.CanBuy), expected);
    }
}

}  // namespace
}  // namespace vesk::test
