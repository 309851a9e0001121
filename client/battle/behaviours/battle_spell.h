#pragma once

#include <map>

#include "engine/scene/scene_object.h"
#include "foundation/text/enum.h"

namespace vesk {

/// Harm and help for a side, the same for one unit, and the two kinds of lasting state.
VESK_ENUM(BattleSpellType, uint8_t, 群体伤害 = 0, 群体增益 = 1, 单体伤害 = 2, 单体增益 = 3, 增益状态 = 4, 减益状态 = 5);
VESK_ENUM(EffectPartType, uint8_t, Footer = 0, Body = 1, Header = 2);

/// Times an effect: it tells when it strikes, and takes its object away once it has both struck and lived its time.
/// A lasting state stays.
class BattleSpell final : public Component {
public:
    uint8_t EffectTypeCode = 0;
    BattleSpellType EffectType{};
    EffectPartType EffectPart{};
    std::string EffectName;
    Vec3 PositionOffset{0};
    /// Degrees, applied by whoever places a skill's effect.
    Vec3 Rotation{0};
    float LifeTime = 1.5f;
    float TriggerTime = 1.3f;
    std::function<void()> OnTrigger;

private:
    void OnFirstActivated() override;

    bool triggered_ = false, life_ended_ = false;
};

/// The spells of the active objects below it, by their codes.
class SpellManager final : public Singleton<SpellManager> {
public:
    std::map<uint8_t, Handle<BattleSpell>> SpellDic;

private:
    void OnCreated() override;
};

}  // namespace vesk
