#pragma once

#include "engine/scene/scene_object.h"
#include "shared/model/battle_unit_id.h"

// The field may be moved as a whole, so every position in a battle is one within the field.

namespace vesk {

/// The viewer's enemies and friends.
VESK_ENUM(BattleScreenCamp, uint8_t, 敌方 = 0, 友方 = 1);

/// One of the twenty places of the field. Seats are compared by identity; keep one in a `Handle<const CombatSeat>`.
class CombatSeat final : public Owner {
public:
    CombatSeat(BattleScreenCamp screen_camp, BattleRow row, BattleUnitOrder order, Vec3 screen_point = {});

    const std::string name;
    const BattleScreenCamp ScreenCamp;
    const BattleRow Row;
    const BattleUnitOrder Order;
    Vec3 ScreenPoint;
    /// Marks where the unit stands.
    Handle<SceneObject> Template;
    /// False while a unit is being placed, and if that has failed.
    bool IsModelLoaded = false;

    Vec3 OriginalPosition() const { return Template->LocalPosition; }
    std::string ToString() const;
};

/// The seats of the field.
class BattlePosition final : public Singleton<BattlePosition> {
public:
    /// The middle of the enemy's side, and of the friends'.
    Handle<SceneObject> LeftCenterTransform, RightCenterTransform;
    std::vector<std::shared_ptr<CombatSeat>> Seats;

    Vec3 LeftCenterPosition() const { return LeftCenterTransform->LocalPosition; }
    Vec3 RightCenterPosition() const { return RightCenterTransform->LocalPosition; }
    /// Where a viewer of `hero_camp` sees that unit, or null.
    CombatSeat* SeatOf(BattleUnitId unit, BattleCamp hero_camp) const;

private:
    void OnFirstActivated() override;
};

}  // namespace vesk
