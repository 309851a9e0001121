/*
 * Covers the general codex, which is filled from the local tables: opening it sends no request. A
 * tab picks the camp and builds the general list, the selected general builds the star list, and
 * the selected star sets growth and skills, so each choice resets what lies below it. The
 * fixture's rows differ in quality, model and enabled flag so that filtering, order and star
 * ranges can be told apart.
 */
#include "client/screens/generals/codex.h"

#include "client/items/rows/ui_state.h"
#include "client/screens/generals/collection_register.h"
#include "engine/binding/sources.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

using enum CountryTypeCode;
using enum AnimalQualityTypeCode;
using Texts = std::vector<std::string>;

struct CodexTest : ScreenTest {
    CodexTest() : ScreenTest({RegisterGeneralCollection}) {
        tables.Add(SpellObject{.Id = 1, .Name = "突刺", .Icon = "枪", .Level2 = "刺出一枪"});
        const auto look = tables.Add(ModelObject{.Id = 1, .Name = "白袍将", .IconPrefab = "白袍"});
        // Star0 and Star7 map skill Ids to levels. Skill 9 is not in the table, and the other
        // stars name no skills here.
        Add({.Id = 1,
             .AnimalName = "曹洪",
             .Country = 魏,
             .Quality = 名将,
             .GrowthMin = 8000,
             .GrowthMax = 12000,
             .PrefabModel = look,
             .Star0 = {{1, 2}, {9, 1}},
             .Star7 = {{1, 5}}});
        Add({.Id = 2, .AnimalName = "无形", .Country = 魏, .Quality = 仙将});
        Add({.Id = 3, .AnimalName = "曹仁", .Country = 魏, .Quality = 神将, .GrowthMax = 11000, .PrefabModel = look});
        Add({.Id = 4, .AnimalName = "典韦", .Country = 魏, .Quality = 封侯神将, .PrefabModel = look});
        Add({.Id = 5, .AnimalName = "乐进", .Country = 魏, .Quality = 名将, .PrefabModel = look});
        Add({.Id = 6, .AnimalName = "停用", .Country = 魏, .Quality = 仙将, .PrefabModel = look, .Enable = false});
        Add({.Id = 7, .AnimalName = "赵云", .Country = 蜀, .Quality = 名将, .PrefabModel = look});
    }
    void Add(AnimalObject general) {
        // Enables each row except the one named 停用, so a new row is listed without saying so, and
        // a false given under another name is overwritten.
        if (general.AnimalName != "停用") general.Enable = true;
        tables.Add(std::move(general));
    }
    template <class List, class Field>
    static Texts Lines(const List& list, Field field) {
        Texts lines;
        // Format turns texts and numbers alike into strings, so one helper serves both names and
        // star numbers.
        for (const auto& row : list) lines.push_back(Format("{0}", *((*row).*field)));
        return lines;
    }
    // Clicks the row by its shown name; a name not on the current tab clicks nothing and leaves
    // the selection as it was.
    void Select(std::string_view name) {
        for (const auto& row : screen.ViewModelList) {
            if (*row->AnimalName == name) row->ClickCommand.Execute();
        }
    }
    void SelectStar(int star) {
        for (const auto& entry : screen.StarItemList) {
            if (entry->Star == star) entry->ClickCommand.Execute();
        }
    }

    视图_武将图鉴& screen = Load<视图_武将图鉴>();
};

// 曹洪 and 乐进 share a quality and keep the order in which they were added.
TEST_F(CodexTest, OpensOnWeiWithTheRarestFirstAndTheFirstGeneralSelected) {
    OpenNode("武将", "武将图鉴");
    EXPECT_EQ(screen.PageTab, 魏);
    // Without a model a general is left out; so is one that is not enabled.
    EXPECT_EQ(Lines(screen.ViewModelList, &视图_武将图鉴::ItemViewModel::AnimalName),
              (Texts{"典韦", "曹仁", "曹洪", "乐进"}));
    EXPECT_TRUE(screen.ViewModelList[0]->Selected);
    // The source holds the row object itself, not a copy.
    EXPECT_EQ(Sources::Find("SelectedSampleAnimal"), screen.ViewModelList[0].get());
    EXPECT_EQ(server.Take(), Requests{});

    screen.ClickPageTab.Execute(std::string("蜀"));
    EXPECT_EQ(Lines(screen.ViewModelList, &视图_武将图鉴::ItemViewModel::AnimalName), (Texts{"赵云"}));
    // A name that is no camp falls back to 魏.
    screen.ClickPageTab.Execute(std::string("秦"));
    EXPECT_EQ(screen.PageTab, 魏);
}

TEST_F(CodexTest, AStarSetsTheGrowthAndTheSkills) {
    OpenNode("武将", "武将图鉴");
    Select("曹洪");
    EXPECT_EQ(*screen.AnimalName, "曹洪");
    EXPECT_EQ(*screen.ModelName, "白袍将");
    // 8000 / 10000. GrowthMax is exposed undivided, as the 14000 below shows.
    EXPECT_FLOAT_EQ(screen.GrowthMin, 0.8f);
    EXPECT_EQ(Lines(screen.StarItemList, &视图_武将图鉴::StarItemViewModel::StarName),
              (Texts{"0星", "1星", "2星", "3星", "4星", "5星", "神将", "仙将"}));
    EXPECT_TRUE(screen.StarItemList[0]->Selected);
    // An unknown skill is skipped.
    ASSERT_EQ(screen.SpellList.size(), 1u);
    EXPECT_EQ(*screen.SpellList[0]->SpellDesc, "刺出一枪");
    EXPECT_EQ(*screen.SpellList[0]->Sprite, "枪");

    SelectStar(7);
    EXPECT_EQ(screen.Star, 7);
    // Star 7 adds 2000 to the 12000 of this 名将, and the text divides by 10000, giving 1.4. Star 3
    // adds nothing and gives 1.2.
    EXPECT_FLOAT_EQ(screen.GrowthMax, 14000.0f);
    EXPECT_EQ(*screen.Growth, "1.4");
    EXPECT_EQ(screen.SpellList[0]->Level, 5);
    SelectStar(3);
    EXPECT_EQ(screen.SpellList.size(), 0u);
    EXPECT_EQ(*screen.Growth, "1.2");
}

TEST_F(CodexTest, EachQualityReachesItsOwnStars) {
    OpenNode("武将", "武将图鉴");
    Select("曹仁");
    // A 神将 has no star 6, so list position and star number part ways at the end.
    EXPECT_EQ(Lines(screen.StarItemList, &视图_武将图鉴::StarItemViewModel::Star),
              (Texts{"0", "1", "2", "3", "4", "5", "7"}));
    SelectStar(7);
    // 11000 + 1000: star 7 is worth less to a 神将 than the 2000 a 名将 gets.
    EXPECT_EQ(*screen.Growth, "1.2");

    // A rarer general has no stars; the skills and the star of the one before are gone.
    Select("曹洪");
    // Makes sure there is a skill to clear before 典韦 is selected.
    ASSERT_EQ(screen.SpellList.size(), 1u);
    Select("典韦");
    EXPECT_EQ(*screen.AnimalName, "典韦");
    EXPECT_EQ(screen.StarItemList.size(), 0u);
    EXPECT_EQ(screen.SpellList.size(), 0u);
    EXPECT_EQ(screen.Star, 0);
}

TEST_F(CodexTest, ATabWithoutGeneralsSelectsNone) {
    OpenNode("武将", "武将图鉴");
    screen.ClickPageTab.Execute(std::string("吴"));
    EXPECT_EQ(*screen.PageIndex, 2);
    EXPECT_EQ(screen.ViewModelList.size(), 0u);
    // With no general to select, the fields must not keep those of 典韦, selected when the page
    // opened on 魏.
    EXPECT_EQ(*screen.AnimalName, "");
    EXPECT_EQ(*screen.ModelName, "");
    EXPECT_EQ(screen.StarItemList.size(), 0u);
    EXPECT_EQ(screen.SpellList.size(), 0u);
}

TEST_F(CodexTest, ASkillTapRemembersTheSkillForItsIntroduction) {
    OpenNode("武将", "武将图鉴");
    Select("曹洪");
    screen.SpellList[0]->ClickCommand.Execute();
    EXPECT_EQ((*UiState::SelectedAnimalSpell).get(), screen.SpellList[0].get());
}

TEST_F(CodexTest, HidingEmptiesTheList) {
    OpenNode("武将", "武将图鉴");
    screen.View->Hide(/*instant=*/true);
    EXPECT_EQ(screen.ViewModelList.size(), 0u);
}

}  // namespace
}  // namespace vesk::test
