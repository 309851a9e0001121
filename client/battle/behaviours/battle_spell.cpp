/*
 * Times the blow and the life of an effect separately, and indexes the spells by code.
 */
#include "client/battle/behaviours/battle_spell.h"

namespace vesk {

void BattleSpell::OnFirstActivated() {
    if (EffectType != BattleSpellType::增益状态 && EffectType != BattleSpellType::减益状态) {
        // Whichever timer runs out last destroys the object: by the defaults the blow falls at 1.3
        // s and the object goes at 1.5 s.
        After(LifeTime, [this] {
            life_ended_ = true;
            if (triggered_) Object().Destroy();
        });
    }
    After(TriggerTime, [this] {
        triggered_ = true;
        if (OnTrigger) OnTrigger();
        if (life_ended_) Object().Destroy();
        LogDebug("spell end");
    });
}

void SpellManager::OnCreated() {
    Singleton::OnCreated();
    for (BattleSpell* spell : Object().GetAllBelow<BattleSpell>()) {
        // On a duplicate code the first spell stays and the later one is logged.
        if (spell->Object().IsActive() && !SpellDic.emplace(spell->EffectTypeCode, spell).second)
            LogError("错误的特效{0},{1}", spell->EffectTypeCode, spell->Object().Name);
    }
    LogDebug("共加载了{0}个战斗特效", SpellDic.size());
}

}  // namespace vesk
