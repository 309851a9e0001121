/*
 * Names the seats of the field, finds the one in which a viewer sees a unit, and takes the seats'
 * points from their markers.
 */
#include "client/battle/units/seats.h"

namespace vesk {

CombatSeat::CombatSeat(BattleScreenCamp screen_camp, BattleRow row, BattleUnitOrder order, Vec3 screen_point)
    : name(Format("{0}_{1}_{2}", screen_camp, row, order)),
      ScreenCamp(screen_camp),
      Row(row),
      Order(order),
      ScreenPoint(screen_point) {}

std::string CombatSeat::ToString() const {
    return Format("ScreenCamp={0},Row={1},Order={2}", ScreenCamp, Row, Order);
}

CombatSeat* BattlePosition::SeatOf(BattleUnitId unit, BattleCamp hero_camp) const {
    // The side depends on the viewer, so the same unit is 友方 to its own camp and 敌方 to the other.
    const BattleScreenCamp side = unit.Camp == hero_camp ? BattleScreenCamp::友方 : BattleScreenCamp::敌方;
    for (const auto& seat : Seats) {
        if (seat->ScreenCamp == side && seat->Row == unit.Row && seat->Order == unit.Order) return seat.get();
    }
    return nullptr;
}

void BattlePosition::OnFirstActivated() {
    for (const auto& seat : Seats) seat->ScreenPoint = Vec3(Vec2(seat->OriginalPosition()), 0);
}

}  // namespace vesk
