#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "shared/codes/battle_codes.h"
#include "shared/codes/item_codes.h"
#include "shared/meta/meta_table.h"
#include "shared/meta/rows/gains.h"
#include "shared/model/value_types.h"

namespace vesk {

struct PropObject;

/// One level of a divine weapon or an artifact, which a part holds beside its plain equipment.
struct Treasure {
    int16_t PropTypeId = 0;  ///< its item's id
    std::string Name;        ///< the same at every level
    uint8_t Level = 0;       ///< 1 to 6
    uint8_t LevelLimit = 0;
    std::string Desc;
    EquipmentPartTypeCode Part{};
    std::string Icon;
    std::vector<GainRange> GainRanges;
    std::set<EquipmentStyle> Styles;
    EquipmentEnv Env{};
    vesk::WeaponEffectType WeaponEffectType{};
    std::vector<IntItem> PveGains;

    static constexpr auto kKey = &Treasure::PropTypeId;
};

/// A divine weapon.
struct SBObject : Treasure {
    void LoadFromReader(const RowReader& reader, const MetaLog& log);
    /// A new id also adds its item.
    static bool Insert(const MetaRow<SBObject>& row, const MetaLog& log);

    /// The tier: "一级神兵" to "六级神兵".
    std::string DisplayName() const;
    int32_t GetLevelUpBTAmount() const;
    int32_t GetLevelUpSilver() const;
    /// Rolls one attempt; luck is in ten-thousandths.
    bool GetLevelUpRandomResult(const MetaLog& log, int32_t luck_amount) const;
};

/// An artifact.
struct XQObject : Treasure {
    void LoadFromReader(const RowReader& reader, const MetaLog& log);
    /// A new id also adds its item.
    static bool Insert(const MetaRow<XQObject>& row, const MetaLog& log);

    /// The tier: "一阶仙器" to "六阶仙器".
    std::string DisplayName() const;
    int32_t GetLevelUpBTAmount() const;
    int32_t GetLevelUpSilver() const;
    bool GetLevelUpRandomResult(const MetaLog& log) const;
};

/// The divine weapon or artifact that the item stands for, if any.
MetaRow<Treasure> TreasureOf(const PropObject& prop);

namespace CommonTools {

/// "style|…"; a piece that is neither a style nor a number is skipped.
std::set<EquipmentStyle> ReadStyles(std::string_view text);

}  // namespace CommonTools
}  // namespace vesk
