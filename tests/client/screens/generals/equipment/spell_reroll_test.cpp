/*
 * Tests the skill reroll screens of a general and of the character, from the buttons to the
 * requests and from the pushes to the rows shown. The general's screen sends the selected
 * general's id when it asks, rerolls and saves, and keeps grade and locks as local state until a
 * reroll carries them. The character's screen has plans instead: one is viewed, one is in force,
 * and the viewed one decides which request a reroll becomes.
 */
#include "client/screens/generals/equipment/spell_reroll.h"

#include "client/items/rows/general_row.h"
#include "client/items/rows/ui_state.h"
#include "client/net/game_manager.h"
#include "tests/client/screens/generals/equipment/treasures_test.h"

namespace vesk::test {
namespace {

const ObjectId kGeneral = ObjectId::FromNumber(42);
using Spells = std::vector<ByteItem>;

struct SpellRerollTest : TreasureTest {
    SpellRerollTest() {
        tables.Add(
            SpellObject{.Id = 101, .Name = "势如破竹", .Icon = "技能_斩", .Level1 = "一往无前", .Level2 = "势不可挡"});
        tables.Add(SpellObject{.Id = 102, .Name = "风驰电掣", .Icon = "技能_疾"});
    }
    template <class List>
    static std::vector<std::string> Names(const List& list) {
        std::vector<std::string> names;
        // Name and level are joined: 势如破竹 at level 2 reads 势如破竹2.
        for (const auto& row : list) names.push_back(Format("{0}{1}", *row->SpellName, *row->Level));
        return names;
    }
};

TEST_F(SpellRerollTest, AGeneralsRerollCarriesTheGradeAndFiveLocksAndNothingGoesWithoutAGeneral) {
    视图_武将洗练技能& screen = Load<视图_武将洗练技能>();
    UiState::SelectedAnimal = nullptr;
    OpenNode("武将", "技能洗练");
    screen.开始洗练.Execute();
    screen.保存新技能.Execute();
    EXPECT_TRUE(server.Take().empty());

    auto general = std::make_shared<AnimalItemViewModel>(kGeneral);
    general->AnimalName = "赵云";
    UiState::SelectedAnimal = general;
    // The screen was opened without a general; hiding and showing it again makes it take 赵云 and
    // ask for the skills.
    screen.View->Hide(/*instant=*/true);
    screen.View->Show(/*instant=*/true);
    EXPECT_EQ(*screen.AnimalName, "赵云");
    // Key 1 holds the current skills and key 2 the rerolled ones, as Id and level. Ids 7 and 9
    // have no SpellObject; keys 3 and 4 form the text 2/3.
    server.Push(
        SubEventCode{126},
        {{1, Spells{{101, 2}, {7, 1}}}, {2, Spells{{9, 1}}}, {3, int32_t{2}}, {4, int32_t{3}}, {5, uint8_t{2}}});
    EXPECT_EQ(Names(screen.RandomSpells), (std::vector<std::string>{"势如破竹2"}));
    EXPECT_EQ(*screen.RandomSpells[0]->SpellDesc, "势不可挡");
    EXPECT_TRUE(screen.UnsavedRandomSpells.empty());
    EXPECT_TRUE(screen.HasUnsaved);  // counted before unknown skills are left out
    EXPECT_EQ(*screen.PropAmountText, "2/3");
    EXPECT_TRUE(screen.Group2Active);

    screen.切换中级洗练.Execute();
    // The grades exclude each other, so choosing the high one drops the medium. Pressed again
    // below, it switches itself off, and the second reroll goes out with neither.
    screen.切换高级洗练.Execute();
    EXPECT_FALSE(screen.Medium);
    screen.LockList[1]->ClickCommand.Execute();
    screen.开始洗练.Execute();
    screen.切换高级洗练.Execute();
    screen.开始洗练.Execute();
    screen.保存新技能.Execute();
    screen.切换技能1.Execute();
    // The lock at index 1 was set once and goes with both rerolls: a reroll does not clear it.
    const std::vector<bool> locks{false, true, false, false, false};
    EXPECT_EQ(server.Take(),
              (Requests{Request(OperationEventCode{126}, {{1, kGeneral}}),
                        Request(OperationEventCode{127}, {{1, kGeneral}, {2, false}, {3, true}, {4, ArrayOf(locks)}}),
                        Request(OperationEventCode{127}, {{1, kGeneral}, {2, false}, {3, false}, {4, ArrayOf(locks)}}),
                        Request(OperationEventCode{143}, {{1, kGeneral}}),
                        Request(OperationEventCode{1220}, {{1, uint8_t{1}}})}));

    // A push without its lists empties both.
    server.Push(SubEventCode{126}, {{3, int32_t{5}}});
    EXPECT_TRUE(screen.RandomSpells.empty());
    EXPECT_FALSE(screen.HasUnsaved);
}

TEST_F(SpellRerollTest, SkillBooksColourTheirKeyWordsAndAreUsedByTheirItem) {
    auto settings = std::make_shared<GameSettings>();
    // The colour goes into the tag as six hex digits: 0x4F, 0xC3, 0xA1 becomes #4FC3A1. Each
    // occurrence of the word gets its own tag, as the repeated 速度 shows.
    settings->速度颜色 = Color{0x4F, 0xC3, 0xA1};
    settings->晕眩颜色 = Color{0xE8, 0xA3, 0x3D};
    GameManager::Settings = settings;
    视图_武将洗练技能& screen = Load<视图_武将洗练技能>();
    const ObjectId book = ObjectId::FromNumber(7);
    // The second book has no key word and the third no text; both still get a row.
    server.Push(SubEventCode{1226}, {{1, List{ParameterTable{{1, book}, {2, "速度与速度，晕眩"}},
                                              ParameterTable{{1, ObjectId::FromNumber(8)}, {2, "平平无奇"}},
                                              ParameterTable{{1, ObjectId::FromNumber(9)}}}}});
    ASSERT_EQ(screen.BookItemList.size(), 3u);
    EXPECT_EQ(*screen.BookItemList[0]->Desc,
              "<color=#4FC3A1>速度</color>与<color=#4FC3A1>速度</color>，<color=#E8A33D>晕眩</color>");
    EXPECT_EQ(*screen.BookItemList[1]->Desc, "平平无奇");
    EXPECT_EQ(*screen.BookItemList[2]->Desc, "");
    server.Take();
    screen.BookItemList[0]->ClickCommand.Execute();
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{1227}, {{1, book}})}));
}

TEST_F(SpellRerollTest, TheCharacterRerollsAndSavesTheViewedPlan) {
    视图_角色洗练技能& screen = Load<视图_角色洗练技能>();
    OpenNode("角色", "技能洗练");
    screen.切换方案2按钮.Execute();
    screen.开始洗练.Execute();
    screen.保存新技能.Execute();
    // Asks to put plan 3 in force without viewing it: plan 2 remains the viewed one.
    screen.激活方案3按钮.Execute();
    EXPECT_EQ(screen.SolutionType, PlayerSpellSolutionType::方案2);
    // The first 1121 comes from opening, which views plan 1; 1124 is the reroll of plan 2.
    EXPECT_EQ(server.Take(),
              (Requests{Request(OperationEventCode{1121}, {{1, uint8_t{1}}}),
                        Request(OperationEventCode{1121}, {{1, uint8_t{2}}}), Request(OperationEventCode{1124}),
                        Request(OperationEventCode{1125}), Request(OperationEventCode{1126}, {{1, uint8_t{3}}})}));

    // This push moves both the viewed and the active plan to 3.
    server.Push(SubEventCode{1121}, {{1, Spells{{101, 1}}}, {2, Spells{{102, 1}}}, {5, uint8_t{3}}, {6, uint8_t{3}}});
    EXPECT_EQ(screen.SolutionType, PlayerSpellSolutionType::方案3);
    EXPECT_EQ(screen.ActivePlan, 3);
    // The viewed plan can be put in force unless it is.
    EXPECT_TRUE(screen.ViewedPlanActive);
    EXPECT_FALSE(screen.激活此方案按钮.CanExecute());
    // Viewing plan 1 while 3 is in force makes the button usable, and its request names the viewed
    // plan.
    screen.切换方案1按钮.Execute();
    EXPECT_FALSE(screen.ViewedPlanActive);
    screen.激活此方案按钮.Execute();
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{1121}, {{1, uint8_t{1}}}),
                                       Request(OperationEventCode{1126}, {{1, uint8_t{1}}})}));
    // Brings the view back to plan 3, whose reroll is 1128 where plan 2 sent 1124.
    server.Push(SubEventCode{1121}, {{1, Spells{{101, 1}}}, {2, Spells{{102, 1}}}, {5, uint8_t{3}}, {6, uint8_t{3}}});
    screen.开始洗练.Execute();
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{1128})}));
    // A current talent opens its introduction; a rerolled one does nothing.
    EXPECT_TRUE(screen.RandomSpells[0]->ClickCommand.CanExecute());
    EXPECT_FALSE(screen.UnsavedRandomSpells[0]->ClickCommand.CanExecute());
    screen.RandomSpells[0]->ClickCommand.Execute();
    EXPECT_EQ((*UiState::SelectedAnimalSpell).get(), screen.RandomSpells[0].get());
}

}  // namespace
}  // namespace vesk::test
