/*
 * Pushes notices of newly won generals (event 4101) and checks which one the notice shows. The
 * first appears at once; later ones wait, and each confirmation brings up the newest of those
 * waiting until none is left and the notice hides. Screen changes are checked after a step, which
 * the fixture's helpers take themselves.
 */
#include "client/screens/generals/obtained_general.h"

#include "client/items/register.h"
#include "client/screens/generals/recruitment_register.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

struct ObtainedGeneralTest : ScreenTest {
    ObtainedGeneralTest() : ScreenTest({RegisterItems, RegisterRecruitment}) {
        const auto model = tables.Add(ModelObject{.Id = 101, .Name = "关羽"});
        tables.Add(SpellObject{.Id = 5, .Name = "青龙偃月", .Icon = "刀"});
        // Spell 99 has no row in the table, so of the two skills listed here just spell 5, at
        // level 2, can be shown.
        tables.Add(AnimalObject{.Id = 1,
                                .AnimalName = "关羽",
                                .Quality = AnimalQualityTypeCode::封侯神将,
                                .PrefabModel = model,
                                .Star0 = {{5, 2}, {99, 1}}});
        tables.Add(AnimalObject{.Id = 2, .AnimalName = "张飞", .Quality = AnimalQualityTypeCode::神将});
        tables.Add(AnimalObject{.Id = 3, .AnimalName = "赵云", .Quality = AnimalQualityTypeCode::稀有神将});
    }

    void Notice(int16_t id, bool real = true) {
        server.Push(SubEventCode{4101}, {{1, id}, {2, real}});
        Step();
    }
    void Confirm() {
        notice.ClickCommand.Execute();
        Step();
    }

    // This is bound before the constructor's body runs, so the instance must already exist when
    // the base constructor returns.
    视图_获得武将提示& notice = *视图_获得武将提示::Instance;
};

TEST_F(ObtainedGeneralTest, ShowsTheFirstAtOnceAndThenTheNewestWaiting) {
    Notice(1);
    Notice(2);
    Notice(3);
    EXPECT_TRUE(notice.IsVisible());
    EXPECT_EQ(*notice.AnimalName, "关羽");
    EXPECT_TRUE(notice.HasNext);
    std::vector<std::string> shown;
    for (int i = 0; i < 2; ++i) {
        Confirm();
        shown.push_back(notice.AnimalName);
    }
    // General 1 was on show while 2 and 3 queued, so the confirmations bring 3 and then 2, the
    // reverse of their arrival.
    EXPECT_EQ(shown, (std::vector<std::string>{"赵云", "张飞"}));
    EXPECT_FALSE(notice.HasNext);
    Confirm();
    EXPECT_FALSE(notice.IsVisible());

    // Nothing waits: a call from the recruitment changes nothing.
    视图_获得武将提示::Show();
    Step();
    EXPECT_FALSE(notice.IsVisible());
}

TEST_F(ObtainedGeneralTest, ShowsTheFigureQualityAndTheSkillsThatTheTableKnows) {
    Notice(1);
    EXPECT_EQ(*notice.ModelName, "关羽");
    EXPECT_EQ(*notice.AnimalDesc, "封侯神将");
    EXPECT_EQ(*notice.Quality, AnimalQualityTypeCode::封侯神将);
    ASSERT_EQ(notice.FixSpellList.size(), 1u);
    EXPECT_EQ(*notice.FixSpellList[0]->Sprite, "刀");
    EXPECT_EQ(*notice.FixSpellList[0]->Level, 2);

    // A row without a model has none, and no skills.
    Confirm();
    Notice(2);
    EXPECT_EQ(*notice.ModelName, "");
    EXPECT_TRUE(notice.FixSpellList.empty());

    // An unknown general still counts as shown, with the texts of the one before.
    Notice(77);
    // General 2 is still on show, so 77 waits. This confirmation takes 77, finds no row and leaves
    // the old name standing; the next one finds the queue empty and hides the notice.
    Confirm();
    EXPECT_EQ(*notice.AnimalName, "张飞");
    Confirm();
    EXPECT_FALSE(notice.IsVisible());
}

TEST_F(ObtainedGeneralTest, TheMilestoneMarksTheGeneralRealUntilTheNextNotice) {
    Notice(1, false);
    EXPECT_FALSE(notice.RealAnimal);
    server.Push(SubEventCode{3210});
    Step();
    EXPECT_TRUE(notice.RealAnimal);
    // General 1 has not been confirmed, so the flag falls as soon as the second notice arrives,
    // before its general is shown.
    Notice(2, false);
    EXPECT_FALSE(notice.RealAnimal);
}

}  // namespace
}  // namespace vesk::test
