// The field in a real window, without its overlay: a full house, a blow, and every skill's effect.

#include "tests/support/journey/stage_test.h"

#include "client/battle/behaviours/battle_spell.h"
#include "client/battle/behaviours/skill_effects.h"
#include "client/battle/flow/battle_manager.h"
#include "client/battle/flow/battlefield.h"
#include "client/net/game_manager.h"
#include "client/ui/figures/model_templates.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "tests/support/tables/tables.h"

namespace vesk {
namespace {

// Sets up a battlefield scene with a camera and a started battle, which the tests then fill
// through Seat and drive with PlayVideo. Pictures are taken at chosen moments, and the waits
// between them look at the state of the battle.
class FieldTest : public test::StageTest {
protected:
    FieldTest() {
        RegisterFigures();
        RegisterSkillEffects();
        GameManager::AddressKeyList = Assets::AllKeys();
        Scene::Replace("Level3", [](SceneObject& scene) {
            scene.AddChild("Main Camera").Add<Camera>().LookAt({70, 0, 30});
            AddBattlefield(scene);
        });
        // Taken after the scene is replaced, so that the handle belongs to the field just built.
        battle = BattleManager::Instance;
        battle->StartBattle(BattleCamp::红方, ClientBattleType::实时战斗);
    }

    // Fills four rows with per_row units each and gives every unit its own model, counting up from
    // 101: five per row use models 101 to 120. Each of these models must be in the tables, as the
    // row is read without a check.
    void Seat(int per_row) {
        int32_t model = 101;
        for (const int row : {110, 120, 210, 220}) {
            for (int order = 1; order <= per_row; ++order, ++model) {
                BattleClientUnitSnapshot unit;
                unit.Id = BattleUnitId::FromByte(static_cast<uint8_t>(row + order));
                unit.Name = MetaTable<ModelObject>::ById(model)->Name;
                unit.ModelTypeId = model;
                unit.HpMax = unit.MpMax = 2000;
                // Falls along the row so that the bars differ: 2000 for the first unit, 1200 of
                // 2000 for the fifth.
                unit.Hp = unit.Mp = 2200 - 200 * order;
                unit.Stage = order % 3;
                // True for rows 120 and 220 only; 110 and 210 leave a remainder of 10.
                unit.Star = row % 20 == 0 ? order : 0;
                if (order == 3) unit.Title = "常胜将军";
                // Gives 1 for the rows of one side and 2 for those of the other.
                if (order == 2) unit.BottomEffectType = static_cast<BottomEffectType>(row / 100);
                if (order == 3) unit.WeaponEffectType = static_cast<WeaponEffectType>(row / 100);
                if (order == 4) unit.Buffs = {{5, 1}, {6, 1}, {row % 20 == 0 ? 8 : 9, 1}};
                battle->AddBattleUnit(unit, *BattleManager::GetSeat(unit));
            }
        }
        Pass(1);
    }

    // Members are built before the constructor body runs, so the tables are there when figures and
    // effects are registered.
    test::SampleTables tables;
    Handle<BattleManager> battle;
};
VESK_IN_BOTH_ORIENTATIONS(FieldTest);

TEST_P(FieldTest, AFullHouseStandsRunsStrikesAndFalls) {
    Seat(5);
    battle->TargetSide = BattleScreenCamp::敌方;
    battle->FindUnit(BattleUnitId::B_B_1)->SayUserMessage("来将通名，某家刀下不斩无名之辈！", {});
    Frames(2);
    SavePicture("field_full");

    battle->TargetSide = std::nullopt;
    const BattleUnitId attacker = BattleUnitId::R_F_2, victim = BattleUnitId::B_F_3;
    // Field 1 names the unit and field 4 its new hit points. The victim goes to 720 and then to 0,
    // and the last record, which has no field 0, sets the attacker to 2000; the waits below look
    // for 720 and 2000.
    battle->PlayVideo(
        {{{0, uint8_t{2}}, {1, attacker}, {13, victim}, {18, ArrayOf({victim})}, {19, ArrayOf<uint8_t>({0})}},
         {{0, uint8_t{3}}, {1, victim}, {4, 720}, {17, uint8_t{2}}},
         {{0, uint8_t{2}}, {1, attacker}, {13, victim}},
         {{0, uint8_t{3}}, {1, victim}, {4, 0}},
         {{0, uint8_t{9}}, {1, attacker}},
         {{1, attacker}, {4, 2000}}});
    Pass(0.28f);
    SavePicture("field_running");
    // Waits for the hit points and not for a fixed time, so the picture stays tied to the blow if
    // the run-up takes longer.
    Await("the blow", [&] { return battle->FindUnit(victim)->Hp() == 720; });
    Frames(3);
    SavePicture("field_striking");
    Await("the attacker's return", [&] { return battle->FindUnit(attacker)->Hp() == 2000; });
    Frames(4);
    SavePicture("field_fallen");

    // Another unit strikes back, since the victim is down to 0.
    battle->PlayVideo(
        {{{0, uint8_t{2}}, {1, BattleUnitId::B_F_1}, {13, attacker}}, {{0, uint8_t{3}}, {1, attacker}, {4, 1500}}});
    Await("the answering blow", [&] { return battle->FindUnit(attacker)->Hp() == 1500; });
    Frames(3);
    SavePicture("field_struck");
}

// A suite of its own, so that the many effect pictures are taken in landscape only.
struct EffectsTest : FieldTest {};
VESK_IN_LANDSCAPE(EffectsTest);

TEST_P(EffectsTest, EverySkillIsDrawnAndClearsItselfAway) {
    Seat(3);
    // Counted after seating, so that only what an effect adds stands out.
    const size_t objects = Scene::ObjectCount();
    const auto cast = [](BattleUnitId caster, int effect) {
        return ParameterTable{{0, uint8_t{10}}, {1, caster}, {11, static_cast<uint8_t>(effect)}, {9, uint8_t{5}}};
    };
    for (const EffectTypeCode effect : EnumValues<EffectTypeCode>()) {
        // Odd effects are cast by one side and even ones by the other.
        battle->PlayVideo({cast(ToNumber(effect) % 2 ? BattleUnitId::R_F_3 : BattleUnitId::B_F_3, ToNumber(effect))});
        Await("the effect", [] { return !Scene::Root().GetAllBelow<BattleSpell>().empty(); });
        Pass(0.72f);
        SavePicture(Format("effects/{0}", effect));
        // Holds the next cast back until the field is as it was, so no picture shows the remains
        // of an earlier effect.
        Await("the effect to go", [&] { return Scene::ObjectCount() == objects; });
    }
}

}  // namespace
}  // namespace vesk
