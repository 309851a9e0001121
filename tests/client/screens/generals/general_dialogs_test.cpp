/*
 * Covers three windows that hang off the generals screen: renaming, the skill introduction and the
 * star detail. Each is a single instance that is filled on show from the selected general, the
 * tables or a skill passed in, so the tests reopen the same object and check what a new show
 * replaces and what it leaves.
 */
#include "client/items/register.h"
#include "client/items/rows/general_row.h"
#include "client/items/rows/spell_row.h"
#include "client/items/rows/ui_state.h"
#include "client/items/skill_introduction.h"
#include "client/screens/generals/general_rename.h"
#include "client/screens/generals/generals.h"
#include "client/screens/generals/generals_register.h"
#include "client/screens/generals/recruitment_register.h"
#include "client/screens/generals/star_detail.h"
#include "shared/meta/rows/spells.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

constexpr OperationEventCode kRename{141};
const ObjectId kGeneral = ObjectId::FromNumber(5);

struct GeneralDialogsTest : ScreenTest {
    GeneralDialogsTest() : ScreenTest({RegisterItems, RegisterRecruitment, RegisterGeneralsScreen}) {
        tables.Add(
            SpellObject{.Id = 1, .Name = "青龙偃月", .Icon = "刀", .Level1 = "一", .Level2 = "二", .Level3 = "三"});
        // Level texts 2 and 3 are missing on purpose of the fallback cases, and skill 77 in the
        // second star's list has no row at all.
        tables.Add(SpellObject{.Id = 2, .Name = "勇武", .Level1 = "勇一", .Level4 = "勇四"});
        tables.Add(AnimalObject{.Id = 2,
                                .AnimalName = "关羽",
                                .Star1 = {{1, 1}},
                                .Star2 = {{1, 2}, {2, 4}, {77, 1}},
                                .Star5 = {{1, 3}},
                                .Star6 = {{1, 5}}});
        server.Take();
    }

    // The selected general gets an id, a type and a name only; no star is set on it.
    static std::shared_ptr<AnimalItemViewModel> Select(std::string name) {
        auto general = std::make_shared<AnimalItemViewModel>(kGeneral);
        general->Update(AnimalEntity{{kGeneral}, 2, std::move(name)});
        UiState::SelectedAnimal = general;
        return general;
    }
    template <class T>
    T& Open(auto show) {
        show();
        // Showing takes some frames. The wait ends at once if the window is still visible, so a
        // caller must hide it before opening it with new content.
        StepUntil([] { return T::Instance && T::Instance->IsVisible(); });
        return *T::Instance;
    }
    static auto Spell(uint8_t id, int32_t level) {
        return [=] {
            auto spell = std::make_shared<AnimalSpellViewModel>(id);
            // The level must be set first, as the description is chosen by it.
            spell->Level = level;
            spell->UpdateSpellDesc();
            视图_武将技能介绍::Show(spell);
        };
    }
};

TEST_F(GeneralDialogsTest, RenameSendsTheFieldAsItIsAndNothingWithoutAGeneral) {
    Select("关羽");
    auto& dialog = Open<视图_武将_改名>(视图_武将_改名::Show);
    EXPECT_EQ(*dialog.PlayerName, "关羽");
    // The field is prefilled with the general's name, and an unchanged name is still sent.
    dialog.SubmitCommand.Execute();
    EXPECT_FALSE(dialog.IsVisible());
    Open<视图_武将_改名>(视图_武将_改名::Show);
    dialog.PlayerName = " ";
    dialog.SubmitCommand.Execute();
    Open<视图_武将_改名>(视图_武将_改名::Show);
    dialog.CloseCommand.Execute();
    // Three openings give two requests: the blank name goes out untrimmed, and closing sends
    // nothing.
    EXPECT_EQ(server.Take(), (Requests{Request(kRename, {{1, kGeneral}, {2, std::string("关羽")}}),
                                       Request(kRename, {{1, kGeneral}, {2, std::string(" ")}})}));

    UiState::SelectedAnimal = nullptr;
    Open<视图_武将_改名>(视图_武将_改名::Show);
    dialog.SubmitCommand.Execute();
    // Without a general the submit still closes the window.
    EXPECT_FALSE(dialog.IsVisible());
    EXPECT_EQ(server.Take(), Requests{});
}

TEST_F(GeneralDialogsTest, TheSkillIntroductionKeepsTheLastTextForALevelWithoutOne) {
    auto& popup = Open<视图_武将技能介绍>(Spell(1, 3));
    EXPECT_EQ(std::tuple(*popup.SpellName, *popup.Sprite, *popup.Level, *popup.SpellDesc),
              std::tuple("青龙偃月", "刀", 3, "三"));
    popup.View->Hide(/*instant=*/true);
    Open<视图_武将技能介绍>(Spell(2, 6));
    // Skill 2 has no text for level 6, so the 三 of skill 1 stays while name and level change.
    EXPECT_EQ(std::tuple(*popup.SpellName, *popup.Level, *popup.SpellDesc), std::tuple("勇武", 6, "三"));
    // A skill that the table lacks changes nothing.
    popup.View->Hide(/*instant=*/true);
    Open<视图_武将技能介绍>(Spell(99, 1));
    EXPECT_EQ(*popup.SpellName, "勇武");
}

TEST_F(GeneralDialogsTest, TheStarDetailColoursTheStarsReachedAndAlwaysReadsTheFifthStarsList) {
    auto& generals = Load<视图_武将>();
    AnimalEntity record{{kGeneral}, 2, "关羽"};
    record.Star = 2;
    record.Quality = 4;
    // The star reached comes from this record on the generals screen, since Select sets none.
    generals.UpdateInfo(record);
    Select("关羽");
    OpenNode("武将", "升星详情");
    auto& detail = *视图_升星详情::Instance;
    std::vector<std::string> lines;
    std::vector<bool> reached;
    for (const auto& line : detail.ItemViewModelList) {
        lines.push_back(line->Content);
        reached.push_back(*line->TextColor == detail.TextColor1);
    }
    // Every star from 1 to 5 gets a heading, even 3 and 4, which have no skills. Skill 77 is
    // skipped. The last line shows level 3, from Star5; the 5 of Star6 is not used despite the
    // quality of 4.
    EXPECT_EQ(lines, (std::vector<std::string>{"升至1星", "青龙偃月1级:一", "升至2星", "青龙偃月2级:二",
                                               "勇武4级:", "升至3星", "升至4星", "升至5星", "青龙偃月3级:三"}));
    // With star 2 reached, the two lines of star 1 and the three of star 2 are coloured, and the
    // other four are not.
    EXPECT_EQ(reached, (std::vector<bool>{true, true, true, true, true, false, false, false, false}));

    detail.View->Hide(/*instant=*/true);
    UiState::SelectedAnimal = nullptr;
    // The list is rebuilt on each show, so the old lines go once nobody is selected.
    detail.View->Show(/*instant=*/true);
    EXPECT_TRUE(detail.ItemViewModelList.empty());
}

}  // namespace
}  // namespace vesk::test
