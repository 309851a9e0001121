#pragma once

#include "engine/scene/scene_object.h"

namespace vesk {

/// Takes its whole object away, so many scaled seconds after its first frame.
template <int kDefaultTenths>
class SelfRemoving final : public Component {
public:
    explicit SelfRemoving(float seconds = kDefaultTenths / 10.0f) : DestroyTime(seconds) {}

    float DestroyTime;

private:
    void OnFirstActivated() override {
        After(DestroyTime, [this] { Object().Destroy(); });
    }
};

using BattleEffect = SelfRemoving<20>;
using MagicEffect = SelfRemoving<20>;
using BattleMagic = SelfRemoving<5>;

}  // namespace vesk
