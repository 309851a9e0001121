#pragma once

#include "client/battle/units/bars.h"
#include "client/battle/units/battle_unit.h"

namespace vesk {

/// All that is seen and heard of a unit besides its puppet: name, bars, buffs, floating texts, sparks.
class UnitLook final : public Component {
public:
    /// Rings the unit as one that may be chosen.
    void MarkAsTarget(bool marked) { ring_->SetEnabled(marked); }

private:
    void OnCreated() override;
    void OnFirstActivated() override;
    void OnUpdate() override;

    void AddPlate();
    void AddAuras();
    void AddBuffs();
    void AddChannels();
    TextLabel& AddLine(float height, float font_size, Color color);
    Sprite& AddSprite(Art picture, Vec2 size, Vec2 offset, int order);

    void OnHurt();
    void OnLeaving();
    bool FacesLeft() const { return Object().LocalPosition.x > 0; }
    Puppet* Body() const;

    Handle<BattleItemViewModel> unit_;
    Handle<BattleUnitBar> bars_;
    Handle<Sprite> ring_;
    /// These breathe, and all but the ring go out when the unit falls.
    std::vector<Handle<Sprite>> auras_;
};

}  // namespace vesk
