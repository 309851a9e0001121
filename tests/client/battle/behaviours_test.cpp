/*
 * Checks what the records of a round do to the units: how long each takes, which numbers are
 * shown, where attackers stop, how the killed behave and where spells appear. Most tests push
 * records through Play, then read the unit's place, clip, messages or the effects in the scene.
 * The last two need no battle and work on spells placed in the scene directly.
 */
#include "client/battle/behaviours/battle_spell.h"
#include "engine/platform/preferences.h"
#include "tests/client/battle/battle_test.h"

namespace vesk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Behaviours : BattleTest {
    // Lists only the spells in the scene at this moment. A spell that has struck and lived out its
    // time is gone, so ask soon after the blow.
    static std::vector<std::string> Effects() {
        std::vector<std::string> names;
        for (const BattleSpell* spell : Scene::Root().GetAllBelow<BattleSpell>()) names.push_back(spell->EffectName);
        return names;
    }
};

TEST_F(Behaviours, EachRecordTakesItsTimeAndThenHoldsOrIsSkipped) {
    // Key 10 is a delay in tenths of a second, held as a byte: 15 gives 1.5 seconds. Key 9 is a
    // limit in the same unit, so 50 cuts the ten-second wait for a missing effect to 5 seconds,
    // and 0 ends a melee at once. A plain int under key 10 does not count as a delay, so the
    // mistyped row takes no time.
    const struct {
        const char* what;
        ParameterTable record;
        double seconds;
        bool applied = true;
    } cases[] = {
        {"no type", {{1, kHero}, {10, U8(15)}}, 1.5},
        {"a mistyped type and delay", {{0, 2}, {1, kHero}, {10, 15}}, 0},
        {"an unknown type", Act(20, kHero), 0},
        {"a skipped type", Act(5, kHero, {{10, U8(15)}}), 0, false},
        {"ranged, to the blow", Act(1, kHero, {{13, kFoe}}), 0.4},
        {"ranged without a target", Act(1, kHero, {{10, U8(10)}}), 1},
        {"melee: the run and the blow", Act(2, kHero, {{13, kFoe}}), 0.9},
        {"a limit of nothing", Act(2, kHero, {{13, kFoe}, {9, U8(0)}}), 0},
        {"a flinch", Act(3, kHero), 0.44},
        {"home already", Act(9, kHero), 0.2},
        {"a skill, to its trigger", Act(11, kHero, {{11, U8(16)}}), 1.2},
        {"no such effect, with a limit", Act(10, kHero, {{9, U8(50)}, {10, U8(20)}}), 5},
        {"no such effect", Act(10, kHero, {{11, U8(99)}}), 10},
        {"the fixed pause", Act(15, kHero, {{10, U8(5)}}), 1},
    };
    log.AllowErrors("技能特效/");
    // Taken by value because Set below changes the record, while the cases are const.
    for (auto test : cases) {
        SCOPED_TRACE(test.what);
        Start();
        // Every record also carries 30 under key 6, where the fighter starts with 10, so Mp tells
        // whether the record was applied. The window sits slightly late to allow for steps between
        // records: a row of 1.5 accepts 1.44 to 1.66.
        EXPECT_NEAR(Play({test.record.Set(6, 30)}), test.seconds + 0.05, 0.11);
        EXPECT_EQ(Unit(kHero).Mp(), test.applied ? 30 : 10);
    }
}

TEST_F(Behaviours, ARecordsValuesAreShownOnce) {
    // The unit starts each case at 100 hit points, so 80 shows -20 and 120 shows +20, each in its
    // own list. INT32_MIN less 100 is -2147483748, which does not fit in 32 bits, so the
    // difference must be taken in a wider type. A float under key 4 shows nothing.
    const struct {
        ParameterTable values;
        std::vector<std::string> header, body;
    } cases[] = {
        {{{4, 80}, {17, U8(2)}}, {"-20"}, {"暴击"}},   {{{4, 120}, {17, U8(1)}}, {}, {"+20"}},
        {{{4, 100}, {17, U8(200)}}, {}, {"200"}},      {{{4, INT32_MIN}}, {"-2147483748"}, {}},
        {{{4, 1.0f}, {15, ValueMap{{9, 9}}}}, {}, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.values.ToString());
        Start();
        Play({Act(0, kHero, test.values)});
        EXPECT_EQ(Texts(Unit(kHero).HeaderMessageList), test.header);
        EXPECT_EQ(Texts(Unit(kHero).BodyMessageList), test.body);
    }
}

TEST_F(Behaviours, MeleeRunsUpAlongTheAxisOfTheOrientationAndAResetRunsHome) {
    // The gap is where the attacker stops relative to its target: along x in landscape, along z in
    // portrait.
    for (const auto& [orientation, gap] :
         {std::pair(Orientation::Landscape, Vec3(0.2f, 0, 0)), {Orientation::Portrait, Vec3(0, 0, -2)}}) {
        BuildField(orientation);
        Start();
        const Vec3 home = PlaceOf(kHero);
        Play({Act(2, kHero, {{13, kFoe}})});
        EXPECT_EQ(PlaceOf(kHero), PlaceOf(kFoe) + gap);

        // Half the gap is already within reach, so only the blow's time is left, about 0.4 seconds
        // instead of the 0.9 of a run and a blow.
        PlaceOf(kHero) = PlaceOf(kFoe) + gap / 2.0f;
        EXPECT_NEAR(Play({Act(2, kHero, {{13, kFoe}})}), 0.44, 0.05) << "within reach there is no run";
        Play({Act(9, kHero)});
        EXPECT_EQ(PlaceOf(kHero), home);
        EXPECT_EQ(ClipOf(kHero), "idle");
    }
}

TEST_F(Behaviours, EveryBlowOfAChainReachesItsOwnTargetFromEitherCamp) {
    for (const auto& [orientation, reach] : {std::pair(Orientation::Landscape, 0.2f), {Orientation::Portrait, 2.0f}}) {
        // The camp here is that of the targets, so each attacker faces the other side.
        for (const auto& [attacker, camp] : {std::pair(kHero, 200), {kFoe, 100}}) {
            BuildField(orientation);
            // A unit's byte is the sum of camp, row and order: camp 200 with place 21 gives 221.
            const auto seat = [camp](int place) { return BattleUnitId::FromByte(U8(camp + place)); };
            List units{Fighter(attacker)};
            for (int order = 1; order <= 5; ++order)
                units.insert(units.end(), {Fighter(seat(10 + order)), Fighter(seat(20 + order))});
            Start(units);
            // Covers all ten seats, strikes 11 twice running and jumps between rows. No reset is
            // played in between, so a run can start beside the previous target instead of from
            // home.
            for (const int place : {21, 11, 11, 21, 22, 12, 23, 13, 14, 24, 25, 15, 25, 13, 21}) {
                Play({Act(2, attacker, {{13, seat(place)}})});
                EXPECT_NEAR(glm::distance(PlaceOf(attacker), PlaceOf(seat(place))), reach, 0.01) << camp + place;
            }
        }
    }
}

TEST_F(Behaviours, InPortraitNoSeatIsWithinReachOfAnOpposingOne) {
    BuildField(Orientation::Portrait);
    for (const auto& enemy : BattlePosition::Instance->Seats) {
        for (const auto& ally : BattlePosition::Instance->Seats) {
            if (enemy->ScreenCamp != BattleScreenCamp::敌方 || ally->ScreenCamp != BattleScreenCamp::友方) continue;
            // An attacker within reach does not run, so opposing seats must start more than the
            // portrait reach of 2 apart along z.
            const Vec3 apart = enemy->OriginalPosition() - ally->OriginalPosition();
            EXPECT_TRUE(apart.x > 0 && std::abs(apart.z) > 2) << enemy->name << ", " << ally->name;
        }
    }
}

TEST_F(Behaviours, TheKilledStayDownUntilTheyAreHealed) {
    struct Hooks final : BattleEffectManager {
        std::vector<std::string> heard;
        void OnEffect(const std::string& name, Vec3) override { heard.push_back(name); }
    };
    const Hooks& hooks = Spawn<Hooks>();
    Start();
    // Both records carry the same state and both cost hit points, yet only three names are heard:
    // a state that is already on is not announced again, and the killing blow gives the death in
    // place of a wound.
    Play({Act(3, kFoe, {{4, 50}, {15, ValueMap{{U8(8), U8(1)}}}}),
          Act(3, kFoe, {{4, 0}, {15, ValueMap{{U8(8), U8(1)}}}})});
    EXPECT_THAT(hooks.heard, ElementsAre("眩晕", "受伤", "死亡"));
    EXPECT_THAT(sound.played, testing::IsSupersetOf({"音效/受击", "音效/倒下"}));
    // A living unit would need about 0.64 seconds for these, 0.44 for the flinch and 0.2 for the
    // reset. Less than 0.5 shows that the dead one does not act them out.
    EXPECT_LT(Play({Act(3, kFoe), Act(9, kFoe)}), 0.5);
    EXPECT_EQ(ClipOf(kFoe), "die");
    Play({Act(0, kFoe, {{4, 50}})});
    EXPECT_EQ(ClipOf(kFoe), "idle");

    // With no clip to play, the killing blow must fail quickly and log its error, and the round
    // must still be reported.
    Unit(kFoe).Model->DieClip.reset();
    EXPECT_LT(Play({Act(3, kFoe, {{4, 0}})}), 0.1);
    EXPECT_TRUE(log.Has("被攻击行为出错:"));
}

TEST_F(Behaviours, WithEffectsOffSkillsShowNoneButBlowsStillDo) {
    Preferences::SetInt("EnableEffect", 0);
    Start();
    // The skill keeps its time although no effect is shown.
    EXPECT_NEAR(Play({Act(10, kHero, {{11, U8(16)}})}), 1.95, 0.1);
    EXPECT_THAT(Effects(), IsEmpty());

    // Targets and kinds are paired by position. The foe gets two effects, the next two units are
    // not in this battle, and the hero has no fourth partner in the shorter list, so exactly two
    // effects appear.
    const TypedArray struck = ArrayOf({kFoe, kFoe, BattleUnitId::FromByte(219), BattleUnitId::B_B_5, kHero});
    Play({Act(2, kHero, {{13, kFoe}, {18, struck}, {19, ArrayOf<uint8_t>({0, 1, 1, 2})}})});
    Step(2);
    EXPECT_THAT(Effects(), ElementsAre("DivineJudgment", "MeteorStrike"));
    EXPECT_EQ(Scene::Root().Find("技能特效/DivineJudgment.prefab")->LocalPosition, PlaceOf(kFoe));
}

TEST_F(Behaviours, ASkillIsPutOnTheOtherSide) {
    Start();
    const BattlePosition& field = *BattlePosition::Instance;
    // Neither record names a target, so the place follows from the caster's side alone.
    Play({Act(10, kHero, {{11, U8(16)}})});
    EXPECT_EQ(Scene::Root().Find("技能特效/MeteorStrike.prefab")->LocalPosition, field.LeftCenterPosition());
    Play({Act(10, kFoe, {{11, U8(27)}})});
    EXPECT_EQ(Scene::Root().Find("技能特效/Volley.prefab")->LocalPosition, field.RightCenterPosition());
}

TEST_F(Behaviours, ALeaverLingersAndANewcomerTakesTheSeat) {
    Start();
    // The arrival is a full snapshot that doubles as a record and reuses the hero's id, so it
    // replaces him. The last arrival names a seat that does not exist: it logs an error and does
    // not stop the round.
    Play({Act(6, kFoe), Fighter(kHero, {{0, U8(7)}, {2, "援军"}, {5, 400}, {16, "三星"}}),
          Act(7, BattleUnitId::FromByte(119))});
    EXPECT_EQ(Unit(kHero).MmoName, "援军");
    EXPECT_EQ(Unit(kHero).HpBar, 0.25f);
    EXPECT_TRUE(log.Has("进场行为出错:"));
    // Counted from the end of the round: the leaver can still be found after 1.7 seconds and is
    // gone by 2.
    StepSeconds(1.7);
    EXPECT_TRUE(Battle().FindUnit(kFoe));
    StepSeconds(0.3);
    EXPECT_EQ(Battle().BattleItemViewModelList.size(), 1u);
}

TEST_F(Behaviours, ASpellGoesOnceItHasBothStruckAndLivedUnlessItIsAState) {
    const struct {
        BattleSpellType type;
        // A spell goes at the later of trigger and life: 1.3 and 1.5 give 1.5, while 2 and 1 give
        // 2. For the state, 5 is the time at which the loop stops watching, so it means the spell
        // was still there.
        float trigger, life, gone;
    } cases[] = {{BattleSpellType::群体伤害, 1.3f, 1.5f, 1.5f},
                 {BattleSpellType::单体增益, 2, 1, 2},
                 {BattleSpellType::增益状态, 1, 1, 5}};
    for (const auto& test : cases) {
        const Handle<BattleSpell> spell = Spawn<BattleSpell>();
        spell->EffectType = test.type;
        spell->TriggerTime = test.trigger;
        spell->LifeTime = test.life;
        const double began = Clock::Time();
        double struck = 0;
        spell->OnTrigger = [&] { struck = Clock::Time() - began; };
        StepUntil([&] { return !spell || Clock::Time() - began > 5; });
        EXPECT_NEAR(struck, test.trigger, 0.1);
        EXPECT_NEAR(Clock::Time() - began, test.gone, 0.1);
    }
}

TEST_F(Behaviours, TheSpellRegistryTakesEachCodeOnceAndOnlyFromActiveObjects) {
    Scene::Root().AddChild("Spells", [](SceneObject& spells) {
        for (const auto& [name, code] : {std::pair("first", 3), {"twin", 3}, {"hidden", 4}})
            spells.AddChild(name).Add<BattleSpell>().EffectTypeCode = U8(code);
        // The manager is added after the spells are in place and one is hidden, since it collects
        // what it finds below it. The first holder of code 3 keeps it, the twin is logged, and the
        // hidden spell is passed over without an error.
        spells.Find("hidden")->SetActive(false);
        spells.Add<SpellManager>();
    });
    ASSERT_EQ(SpellManager::Instance->SpellDic.size(), 1u);
    EXPECT_EQ(SpellManager::Instance->SpellDic.at(3)->Object().Name, "first");
    EXPECT_EQ(log.TakeErrors("错误的特效3,twin"), 1u);
}

}  // namespace
}  // namespace vesk::test
