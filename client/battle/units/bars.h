/*
 * Components that hand gauge values to status bars: the single gauge clamps its value, the pair
 * passes values on as given.
 */
#pragma once

#include "engine/drawing/drawables.h"

namespace vesk {

/// One gauge.
class BattleHealthBar final : public Component {
public:
    explicit BattleHealthBar(StatusBar& image) : BarImage(image) {}

    const Handle<StatusBar> BarImage;

    // A value of 1.2 fills the bar and -0.1 empties it.
    void SetValue(float value) { BarImage->Fill = std::clamp(value, 0.0f, 1.0f); }
    void SetColor(Color color) { BarImage->Tint = color; }
};

/// The two gauges of a unit.
class BattleUnitBar final : public Component {
public:
    BattleUnitBar(StatusBar& hp, StatusBar& mp) : HpImage(hp), MpImage(mp) {}

    const Handle<StatusBar> HpImage, MpImage;

    void SetHp(float value) { HpImage->Fill = value; }
    void SetMp(float value) { MpImage->Fill = value; }
};

}  // namespace vesk
