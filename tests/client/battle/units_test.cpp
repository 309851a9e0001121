/*
 * Checks what becomes of a unit from its snapshot to its view: which snapshots get a seat, which
 * view models outlive a refresh, how long floating texts last and when a test unit's attack is
 * over. Battles are started and refreshed through the fixture, time is moved on in steps, and the
 * results are read from the view models and the scene.
 */
#include "client/battle/units/test_unit.h"
#include "tests/client/battle/battle_test.h"

namespace vesk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using BattleUnits = BattleTest;

TEST_F(BattleUnits, SnapshotsAreSeatedAndTheUnfitSkipped) {
    // Six entries, two seats. The others fail on a model that does not exist, text in a number
    // field, an id without a seat, and a value that is no table.
    Start({Fighter(kHero, {{21, U8(2)}, {23, "常胜"}, {15, ValueMap{{U8(9), U8(0)}, {U8(2), U8(1)}}}}),
           Fighter(kFoe, {{3, 2}, {4, 0}, {7, 0}}), Fighter(BattleUnitId::B_F_2, {{3, 65537}}),
           Fighter(BattleUnitId::B_F_3, {{4, "满"}}), Fighter(BattleUnitId::FromByte(219)), "闲人"});
    EXPECT_EQ(log.TakeErrors("未找到模型Meta: 65537"), 1u);
    ASSERT_EQ(Battle().BattleItemViewModelList.size(), 2u);

    const BattleItemViewModel &hero = Unit(kHero), &foe = Unit(kFoe);
    EXPECT_EQ(hero.HpBar, 0.5f);
    EXPECT_EQ(hero.NameColor, (Color{0x00, 0xff, 0xfc}));
    EXPECT_TRUE(hero.ShowTitle && hero.灼烧 && !hero.眩晕);
    EXPECT_EQ(hero.Angle, 315.0f);
    EXPECT_EQ(hero.Binder->Object().Name, "兵(兵)");

    // A model without its prefab is only noted in the log; the foe is still seated, and with 0 hit
    // points it plays its death clip.
    EXPECT_TRUE(log.Has("***小错误：模型不存在：无图.prefab"));
    EXPECT_EQ(foe.Angle, 145.0f);
    EXPECT_FALSE(foe.Model->Object().Get<Puppet>()->FacesLeft({1, 0, 0}));
    EXPECT_EQ(foe.MpBar, 0.0f);
    EXPECT_EQ(ClipOf(kFoe), "die");
}

TEST_F(BattleUnits, ARefreshKeepsWhoIsUnchangedAndRebuildsTheRest) {
    const BattleUnitId changed = BattleUnitId::R_F_2, gone = BattleUnitId::R_F_3;
    Start({Fighter(kHero, {{15, ValueMap{{U8(9), U8(0)}}}}), Fighter(kFoe), Fighter(changed), Fighter(gone)});
    // Holding on to the old view models also keeps a rebuilt one from landing at the same address,
    // which would spoil the comparisons below.
    const auto before = Battle().BattleItemViewModelList.Snapshot();
    // Moves the foe off its seat. Its snapshot stays the same, so being out of place is the only
    // reason to rebuild it.
    const Vec3 seat = std::exchange(PlaceOf(kFoe), Vec3(1));

    Fight(12, {{1, List{Fighter(kHero, {{4, 300}, {5, 999}}), Fighter(kFoe), Fighter(changed, {{3, 2}})}}});
    Step(4);
    EXPECT_EQ(&Unit(kHero), before[0].get());
    // 300 over the old maximum of 200; the new 999 is not taken over.
    EXPECT_EQ(Unit(kHero).HpBar, 1.5f) << "it keeps its maximum";
    EXPECT_FALSE(Unit(kHero).灼烧);
    EXPECT_NE(&Unit(kFoe), before[1].get());
    EXPECT_EQ(PlaceOf(kFoe), seat);
    EXPECT_EQ(Unit(changed).ModelName, "无图");
    // Three of the four units remain, and the replaced figures are gone as well.
    EXPECT_EQ(Scene::Root().GetAllBelow<BattleItemBinder>().size(), 3u);
}

TEST_F(BattleUnits, EachFloatingTextLivesItsOwnTime) {
    Start();
    BattleItemViewModel& hero = Unit(kHero);
    server.Push(SubEventCode::Mmo_战斗喊话, {{1, kHero}, {2, "看招"}});
    hero.SayHeaderMessage("-1", {255, 0, 0, 51});
    StepSeconds(0.32);
    EXPECT_EQ(hero.HeaderMessageList[0]->MyBinder->Text->Tint, (Color{255, 0, 0}));
    hero.SayHeaderMessage("-2", {});
    // Now at 0.72 seconds: the first number is gone, while the second, 0.4 seconds old, still
    // stands. The shout is there at 2.92 and gone at 3.12.
    StepSeconds(0.4);
    EXPECT_THAT(Texts(hero.HeaderMessageList), ElementsAre("-2"));
    StepSeconds(2.2);
    EXPECT_THAT(Texts(hero.UserMessageList), ElementsAre("看招"));
    StepSeconds(0.2);
    EXPECT_THAT(Scene::Root().GetAllBelow<BattleTextBinder>(), IsEmpty());
}

TEST_F(BattleUnits, ATestUnitWaitsForItsBlowAndItsMagic) {
    const auto make = [] {
        SceneObject& object = SceneObject::Create("figure");
        object.Add<ClipPlayer>();
        return &object.Add<BattleTestUnit>();
    };
    BattleTestUnit *attacker = make(), *target = make();
    const Wait over = attacker->Attack(*target);
    StepSeconds(0.48);
    EXPECT_EQ(target->Player->Current()->Name(), "damage");
    const Handle<SceneObject> blast = Scene::Root().Find(BattleTestUnit::kBlastKey);
    EXPECT_TRUE(blast);
    StepSeconds(0.6);
    // Still running at 1.08 seconds, well after the target was hit; by 2.68 both the attack and
    // its blast have ended.
    EXPECT_FALSE(over.is_over());
    StepSeconds(1.6);
    EXPECT_TRUE(over.is_over());
    EXPECT_FALSE(blast);
}

}  // namespace
}  // namespace vesk::test
