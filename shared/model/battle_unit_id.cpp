/*
 * Packs a battle seat into one byte and splits it again, with both directions built on RowStart so
 * that they agree.
 */
#include "shared/model/battle_unit_id.h"

#include "foundation/text/format.h"

namespace vesk {
namespace {

/// The byte just before the row's first seat.
int RowStart(BattleCamp camp, BattleRow row) {
    return ToNumber(camp) * 100 + ToNumber(row) * 10;
}

}  // namespace

BattleUnitId BattleUnitId::FromByte(uint8_t byte) {
    // The camp comes first because the row's threshold depends on it; the order is whatever
    // remains. Byte 0 is above no threshold, so it gives red, front row.
    const BattleCamp camp = byte > RowStart(BattleCamp::蓝方, {}) ? BattleCamp::蓝方 : BattleCamp::红方;
    const BattleRow row = byte > RowStart(camp, BattleRow::后排) ? BattleRow::后排 : BattleRow::前排;
    return {camp, row, BattleUnitOrder{static_cast<uint8_t>(byte - RowStart(camp, row))}};
}

uint8_t BattleUnitId::ToByte() const {
    return static_cast<uint8_t>(RowStart(Camp, Row) + ToNumber(Order));
}

bool BattleUnitId::IsValid() const {
    return IsEnumMember(Camp);
}

std::string BattleUnitId::ToString() const {
    return Format("{0}_{1}_{2}", Camp, Row, Order);
}

}  // namespace vesk
