#pragma once

#include "engine/scene/scene_object.h"

namespace vesk {

/// Hears what happens to the units, and where. These hooks do nothing, and battles also run without them.
class BattleEffectManager : public Singleton<BattleEffectManager> {
public:
    /// "受伤", "死亡", or the name of a buff that has begun.
    virtual void OnEffect(const std::string& /*name*/, Vec3 /*position*/) {}
    virtual void OnBodyMessage(const std::string& /*text*/, Vec3 /*position*/) {}
    virtual void OnHeaderMessage(const std::string& /*text*/, Vec3 /*position*/) {}
    virtual void OnUserMessage(const std::string& /*text*/, Vec3 /*position*/) {}
};

}  // namespace vesk
