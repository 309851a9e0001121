#pragma once

#include "client/ui/framework/base_view_model.h"
#include "engine/core/geometry.h"

namespace vesk {

/// The on-screen stick that steers the hero. It leaves the screen for battles.
class MovementStick final : public BaseViewModel<MovementStick> {
public:
    /// Where the stick leans or, while it rests, where WASD or the arrow keys point. At most 1 long, y up.
    static Vec2 Axes();

private:
    void OnBattleStart(const BattleStartMessage&) override { View->Hide(true); }
    void OnBattleEnd(const BattleEndMessage&) override { View->Show(); }
};

}  // namespace vesk
