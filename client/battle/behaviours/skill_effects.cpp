/*
 * Builds the skill effects in code from a table of looks, one template to a row. A template adds a
 * BattleSpell, which times the trigger and the removal, and a SkillShow, which plays the
 * flourishes and sounds. SkillShow decides from its object's position whether to cover a side or
 * play on the spot, so the position must be set before the object activates. Over a side, both
 * work from the same trigger time, so that the blows land by the moment the hit is reported.
 */
#include "client/battle/behaviours/skill_effects.h"

#include <numeric>

#include "client/battle/behaviours/battle_spell.h"
#include "client/battle/behaviours/self_removing.h"
#include "client/battle/flow/battle_manager.h"
#include "client/battle/units/flourish.h"
#include "client/battle/units/test_unit.h"
#include "client/battle/units/unit_binder.h"
#include "engine/assets/assets.h"
#include "engine/platform/platform.h"

namespace vesk {
namespace {

using enum BattleSpellType;
using enum Flourish::Motion;

// The life outlasts the trigger, so BattleSpell removes the object at 1.7 s, which leaves 0.98 s
// after the blow.
constexpr float kTriggerTime = 0.72f, kLifeTime = 1.7f;
/// A side is struck seat by seat within this time, which ends at the trigger.
constexpr float kRipple = 0.24f;
/// What is meant for one unit plays once, in the middle of the side, and so much larger.
constexpr float kAlone = 1.7f;

constexpr Color kFire{0xf0, 0x6a, 0x2a}, kWater{0x4a, 0xa0, 0xe8}, kStorm{0xa8, 0x7a, 0xf0};
constexpr Color kJade{0x4a, 0xd0, 0x94}, kGold{0xff, 0xc0, 0x3a}, kIce{0xb0, 0xe4, 0xff};

struct SkillLook {
    EffectTypeCode code;
    BattleSpellType type;
    /// The colour of the seal that opens on the ground first.
    Color seal;
    const char* sound;
    Flourish blow;
    /// Follows where the blow lands.
    std::optional<Flourish> after;
};

constexpr Flourish kFlames{"fire", Erupt, 7}, kBlast{"impact", Burst, 7}, kGlints{"glint", Rise, 6};

// clang-format off
constexpr SkillLook kLooks[] = {
    {EffectTypeCode::ConjureAmethystSea,  群体伤害, kStorm, "法术", {"poison", Sweep, 7.5f}},
    {EffectTypeCode::ConjureLavaPool,     群体伤害, kFire,  "火",   kFlames},
    {EffectTypeCode::ConjureWaterPool,    群体伤害, kWater, "水",   {"water", Sweep, 8.5f}},
    {EffectTypeCode::DivineJudgment,      单体伤害, kGold,  "暴击", {"slash", Burst, 8}},
    {EffectTypeCode::EssenceHarvest,      群体增益, kJade,  "治疗", {"wind", Rise, 6.5f}, kGlints},
    {EffectTypeCode::ExplosionStars,      群体伤害, kGold,  "暴击", kBlast, Flourish{"stun", Rise, 6}},
    {EffectTypeCode::FireBarrier,         群体增益, kFire,  "火",   {"shield", Erupt, 7.5f, {0xff, 0x9a, 0x6a}}},
    {EffectTypeCode::FusionCore,          单体伤害, kFire,  "火",   {"shield", Burst, 8}, kFlames},
    {EffectTypeCode::HammerStrike,        单体伤害, kGold,  "暴击", {"slash", Sweep, 8}, kBlast},
    {EffectTypeCode::HealingSeal,         群体增益, kJade,  "治疗", {"heal", Rise, 6.5f}},
    {EffectTypeCode::HeartOfBattle,       群体增益, kGold,  "召唤", {"buff", Rise, 6}},
    {EffectTypeCode::IonMarker,           群体伤害, kStorm, "法术", {"debuff", Flash, 6}},
    {EffectTypeCode::IonStrike,           单体伤害, kIce,   "雷",   {"lightning", Flash, 10, kIce}, kBlast},
    {EffectTypeCode::LaserCannonBarrage,  群体伤害, kGold,  "法术", {"thrust", Sweep, 8}, kBlast},
    {EffectTypeCode::MagicMissileBarrage, 群体伤害, kStorm, "法术", {"meteor", Fall, 5, kStorm}, Flourish{"poison", Burst, 5}},
    {EffectTypeCode::MeteorStrike,        群体伤害, kFire,  "火",   {"meteor", Fall, 7}, kFlames},
    {EffectTypeCode::MineField,           群体伤害, kFire,  "雷",   {"summon_smoke", Erupt, 7}, kBlast},
    {EffectTypeCode::MoltenPillar,        单体伤害, kFire,  "火",   {"wind", Erupt, 9, {0xff, 0x8a, 0x4a}}, kFlames},
    {EffectTypeCode::PlasmaBarrier,       群体增益, kStorm, "格挡", {"shield", Erupt, 7.5f, {0xd0, 0xb0, 0xff}}},
    {EffectTypeCode::PulseGrenade,        单体伤害, kGold,  "雷",   {"rock", Fall, 6}, kBlast},
    {EffectTypeCode::RocketBarrage,       群体伤害, kFire,  "火",   {"arrows", Fall, 6, {0xff, 0xb0, 0x7a}}, Flourish{"fire", Erupt, 4.5f}},
    {EffectTypeCode::SpiritBomb,          单体伤害, kIce,   "法术", {"glint", Fall, 9, kIce}, Flourish{"impact", Burst, 8, kIce}},
    {EffectTypeCode::StarRays,            群体伤害, kGold,  "法术", {"glint", Fall, 6, kGold}, Flourish{"stun", Burst, 6}},
    {EffectTypeCode::StormBeacon,         单体伤害, kJade,  "闪避", {"wind", Erupt, 9}},
    {EffectTypeCode::StormPillar,         单体伤害, kStorm, "雷",   {"lightning", Flash, 11}, kBlast},
    {EffectTypeCode::SummonStorm,         群体伤害, kStorm, "雷",   {"wind", Sweep, 7}, Flourish{"lightning", Flash, 8}},
    {EffectTypeCode::Volley,              群体伤害, kGold,  "闪避", {"arrows", Fall, 7}, Flourish{"impact", Burst, 3.5f}},
    {EffectTypeCode::WaterBarrier,        群体增益, kWater, "水",   {"shield", Erupt, 7.5f, kIce}},
};
// clang-format on

/// Plays a look where its object has been put: over a whole side if that is the middle of one, else on the spot.
class SkillShow final : public Component {
public:
    explicit SkillShow(const SkillLook& look) : look_(look) {}

private:
    void OnFirstActivated() override {
        const Vec3 here = Object().LocalPosition;
        const BattlePosition& field = *BattlePosition::Instance;
        // 群体特效行为 passes on these very points, so an exact comparison works; an effect put anywhere
        // else plays on the spot. A friend's 群体增益 arrives at the left middle: true != true is
        // false, and it plays over 友方.
        const bool on_enemies = here == field.LeftCenterPosition();
        if (!on_enemies && here != field.RightCenterPosition()) return PlayOnSpot(here);
        // A skill is always put on its caster's foes, so one that helps crosses over.
        PlayOnSide(on_enemies != (look_.type == 群体增益) ? BattleScreenCamp::敌方 : BattleScreenCamp::友方);
    }

    void PlayOnSpot(Vec3 seat) {
        // Passing the blow's own approach makes its wait in Strike zero, so it starts at once.
        Strike(BodyAt(seat), 1, look_.blow.Approach());
        Platform::Get().sound.Play("音效", look_.sound);
    }

    void PlayOnSide(BattleScreenCamp side) {
        const BattlePosition& field = *BattlePosition::Instance;
        const Vec3 middle = side == BattleScreenCamp::敌方 ? field.LeftCenterPosition() : field.RightCenterPosition();
        std::vector<Vec3> bodies;
        for (const auto& unit : BattleManager::Instance->BattleItemViewModelList) {
            // The fallen are left out. The seat's own position is used, so a unit that has run up
            // to a foe is still struck at home.
            if (unit->Seat->ScreenCamp == side && unit->Hp() > 0)
                bodies.push_back(BodyAt(unit->Seat->OriginalPosition()));
        }
        // The mean of the living: bodies at x -4 and -6 give -5. An empty side takes its middle,
        // which also avoids dividing by zero.
        const Vec3 heart = bodies.empty() ? middle : std::reduce(bodies.begin(), bodies.end()) / float(bodies.size());
        // Places are in the field, but Play is given offsets from this object, which may stand
        // over the other side.
        Flourish{"seal", Seal, 19, look_.seal}.Play(Object(), heart - Object().LocalPosition);
        // One large blow lands at 0.72 - 0.12 = 0.6 s, the middle of the ripple.
        if (look_.type == 单体伤害 || bodies.empty()) {
            Strike(heart, kAlone, kTriggerTime - kRipple / 2);
        } else {
            // Three bodies are struck at 0.72, 0.64 and 0.56 s, so the first in the list is struck
            // last.
            for (size_t i = 0; i < bodies.size(); ++i)
                Strike(bodies[i], 1,
                       kTriggerTime - kRipple * static_cast<float>(i) / static_cast<float>(bodies.size()));
        }
        Platform::Get().sound.Play("音效", "法术");
        After(kTriggerTime - kRipple, [this] { Platform::Get().sound.Play("音效", look_.sound); });
    }

    /// `place` is in the field, and the blow lands there in `seconds`.
    void Strike(Vec3 place, float scale, float seconds) {
        // Works on a copy, since the table is constant and the size changes: 7 becomes 11.9 at a
        // scale of 1.7. Taking off the approach makes quick and slow motions land together: one
        // that needs 0.2 s starts at 0.52 to land at 0.72.
        const auto play = [&](Flourish flourish) {
            flourish.size *= scale;
            flourish.Play(Object(), place - Object().LocalPosition, place.x < 0, seconds - flourish.Approach());
        };
        play(look_.blow);
        if (look_.after) play(*look_.after);
    }

    // The offset takes the sign of x, so the two sides shift in opposite directions along x, while
    // y and z stay.
    static Vec3 BodyAt(Vec3 seat) { return seat + Vec3(std::copysign(BattleItemBinder::kStepBack, seat.x), 0, 0); }

    const SkillLook& look_;
};

}  // namespace

void RegisterSkillEffects() {
    for (const SkillLook& look : kLooks) {
        // `look` refers to a row of kLooks, which lasts as long as the program, so the capture
        // stays valid after the loop. The key is formed as in PlaceEffect, which finds the
        // template by the name of the code.
        Assets::AddTemplate(SkillEffectKey(EnumName(look.code)), [&look](SceneObject& object) {
            BattleSpell& spell = object.Add<BattleSpell>();
            spell.EffectTypeCode = ToNumber(look.code);
            spell.EffectName = EnumName(look.code);
            // No row uses a lasting state, so BattleSpell's life timer runs for all of these.
            spell.EffectType = look.type;
            spell.TriggerTime = kTriggerTime;
            spell.LifeTime = kLifeTime;
            object.Add<SkillShow>(look);
        });
    }
    Assets::AddTemplate(BattleTestUnit::kBlastKey, [](SceneObject& object) {
        // There is no BattleSpell here, so nothing is triggered, and MagicEffect removes the
        // object after 20 tenths, which is 2 seconds.
        object.Add<MagicEffect>();
        Flourish{"wind", Erupt, 9, kStorm}.Play(object, Vec3(0));
    });
}

}  // namespace vesk
