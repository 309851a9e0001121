/*
 * Identifies a seat in a battle by camp, row and place, as a small value that can be compared,
 * printed and packed into a byte. Named constants cover the twenty real seats, and Nil is the
 * value with nothing set. The constants are declared inside the struct and defined below it,
 * because a constexpr object of a type needs that type to be complete.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "foundation/wire/value.h"
#include "shared/codes/battle_codes.h"

namespace vesk {

/// A seat in a battle.
struct BattleUnitId {
    static const BattleUnitId Nil;
    /// Red or blue camp, front or back row, and the place in the row.
    static const BattleUnitId R_F_1, R_F_2, R_F_3, R_F_4, R_F_5;
    static const BattleUnitId R_B_1, R_B_2, R_B_3, R_B_4, R_B_5;
    static const BattleUnitId B_F_1, B_F_2, B_F_3, B_F_4, B_F_5;
    static const BattleUnitId B_B_1, B_B_2, B_B_3, B_B_4, B_B_5;

    // The declaration order matters: the defaulted comparison goes through Camp, Order, Row.
    BattleCamp Camp{};
    BattleUnitOrder Order{};
    BattleRow Row{};

    constexpr BattleUnitId() = default;
    // The parameters go camp, row, order, unlike the members; the initializers follow the members.
    constexpr BattleUnitId(BattleCamp camp, BattleRow row, BattleUnitOrder order)
        : Camp(camp), Order(order), Row(row) {}

    /// Any byte gives a camp and a row; one that is no seat gives an order outside 1 to 5.
    static BattleUnitId FromByte(uint8_t byte);
    /// Camp, row and order as three decimal digits.
    uint8_t ToByte() const;
    /// Only the camp is checked.
    bool IsValid() const;
    std::string ToString() const;
    // Place counts before row, so R_B_1 sorts before R_F_2. Sorting by ToByte gives the opposite,
    // since there the row weighs ten times the place. Equality comes with this default too.
    auto operator<=>(const BattleUnitId&) const = default;
};

// Every member is zero, so ToByte gives 0 * 100 + 0 * 10 + 0 = 0. Being inline, these definitions
// can be included in many source files.
inline constexpr BattleUnitId BattleUnitId::Nil{};
inline constexpr BattleUnitId BattleUnitId::R_F_1{BattleCamp::红方, BattleRow::前排, BattleUnitOrder::Order1};
inline constexpr BattleUnitId BattleUnitId::R_F_2{BattleCamp::红方, BattleRow::前排, BattleUnitOrder::Order2};
inline constexpr BattleUnitId BattleUnitId::R_F_3{BattleCamp::红方, BattleRow::前排, BattleUnitOrder::Order3};
inline constexpr BattleUnitId BattleUnitId::R_F_4{BattleCamp::红方, BattleRow::前排, BattleUnitOrder::Order4};
inline constexpr BattleUnitId BattleUnitId::R_F_5{BattleCamp::红方, BattleRow::前排, BattleUnitOrder::Order5};
inline constexpr BattleUnitId BattleUnitId::R_B_1{BattleCamp::红方, BattleRow::后排, BattleUnitOrder::Order1};
inline constexpr BattleUnitId BattleUnitId::R_B_2{BattleCamp::红方, BattleRow::后排, BattleUnitOrder::Order2};
inline constexpr BattleUnitId BattleUnitId::R_B_3{BattleCamp::红方, BattleRow::后排, BattleUnitOrder::Order3};
inline constexpr BattleUnitId BattleUnitId::R_B_4{BattleCamp::红方, BattleRow::后排, BattleUnitOrder::Order4};
inline constexpr BattleUnitId BattleUnitId::R_B_5{BattleCamp::红方, BattleRow::后排, BattleUnitOrder::Order5};
// The first letter is the camp and the second the row, so B is blue in first place and back in
// second.
inline constexpr BattleUnitId BattleUnitId::B_F_1{BattleCamp::蓝方, BattleRow::前排, BattleUnitOrder::Order1};
inline constexpr BattleUnitId BattleUnitId::B_F_2{BattleCamp::蓝方, BattleRow::前排, BattleUnitOrder::Order2};
inline constexpr BattleUnitId BattleUnitId::B_F_3{BattleCamp::蓝方, BattleRow::前排, BattleUnitOrder::Order3};
inline constexpr BattleUnitId BattleUnitId::B_F_4{BattleCamp::蓝方, BattleRow::前排, BattleUnitOrder::Order4};
inline constexpr BattleUnitId BattleUnitId::B_F_5{BattleCamp::蓝方, BattleRow::前排, BattleUnitOrder::Order5};
inline constexpr BattleUnitId BattleUnitId::B_B_1{BattleCamp::蓝方, BattleRow::后排, BattleUnitOrder::Order1};
inline constexpr BattleUnitId BattleUnitId::B_B_2{BattleCamp::蓝方, BattleRow::后排, BattleUnitOrder::Order2};
inline constexpr BattleUnitId BattleUnitId::B_B_3{BattleCamp::蓝方, BattleRow::后排, BattleUnitOrder::Order3};
inline constexpr BattleUnitId BattleUnitId::B_B_4{BattleCamp::蓝方, BattleRow::后排, BattleUnitOrder::Order4};
inline constexpr BattleUnitId BattleUnitId::B_B_5{BattleCamp::蓝方, BattleRow::后排, BattleUnitOrder::Order5};

VESK_CUSTOM_VALUE(BattleUnitId);

}  // namespace vesk
