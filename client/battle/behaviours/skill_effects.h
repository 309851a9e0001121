#pragma once

#include <string>

namespace vesk {

/// Adds a template for every `EffectTypeCode`, and the test unit's blast.
void RegisterSkillEffects();

inline std::string SkillEffectKey(const std::string& name) {
    return "技能特效/" + name + ".prefab";
}

}  // namespace vesk
