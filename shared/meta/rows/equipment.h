#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "shared/codes/character_codes.h"
#include "shared/codes/item_codes.h"
#include "shared/meta/meta_table.h"
#include "shared/meta/rows/gains.h"
#include "shared/model/value_types.h"

namespace vesk {

/// Material of one quality that a level-up takes.
struct RandomEquipRequirementItem {
    QualityTypeCode Quality{};
    int32_t Min = 0;
    int32_t Max = 0;
};

/// The plain equipment of one part at one level. It gives and costs one thing on a general, another on the character.
struct EquipmentObject {
    int16_t Id = 0;  ///< also its item's id
    std::string Name;
    int32_t Level = 0;
    QualityTypeCode Quality{};
    std::string Desc;
    EquipmentPartTypeCode Part{};
    std::string Icon;
    std::vector<IntItem> AnimalBaseGain;
    int32_t AnimalLevelUpPrice = 0;
    std::vector<RandomEquipRequirementItem> AnimalLevelUpProps;
    std::vector<IntItem> PlayerBaseGain;
    int32_t PlayerLevelUpPrice = 0;
    std::vector<RandomEquipRequirementItem> PlayerLevelUpProps;

    void LoadFromReader(const RowReader& reader, const MetaLog& log);
    /// A new id also adds its item.
    static bool Insert(const MetaRow<EquipmentObject>& row, const MetaLog& log);

    static MetaRow<EquipmentObject> Find(EquipmentPartTypeCode part, int32_t level);
    /// "gain:value|…"
    static std::vector<IntItem> ParseGain(std::string_view text, const MetaLog& log);
    /// "quality#min#max|…"
    static std::vector<RandomEquipRequirementItem> ParseProps(std::string_view text, const MetaLog& log);
};

/// The limits of one quality stage. It has no workbook.
struct EquipmentQualityObject {
    int32_t Id = 0;
    std::string Name;
    EquipmentPartTypeCode Part{};
    uint8_t StageLimit = 0;
    int16_t LevelLimit = 0;
    int16_t AttributePointLimit = 0;
    uint8_t GemstoneAmountLimit = 0;
    std::map<EnhancementTypeCode, float> Gains;
};

/// One gain that refining can roll.
struct RefineRange {
    MetaRow<GainObject> Gain;
    int32_t NormalMin = 0, NormalMax = 0;
    int32_t HighMin = 0, HighMax = 0;
    int32_t Weight = 0;
    int32_t WeightStart = 0, WeightEnd = 0;  ///< not in the workbook
};

/// What refining can roll on one part, from a level on.
struct RefineAttributeObject {
    int32_t Id = 0;
    std::string Category;
    int32_t LevelMin = 0;
    EquipmentPartTypeCode Part{};
    std::vector<RefineRange> RefineRanges;

    /// Only a bad id fails the row; after any other bad cell it keeps what it has read.
    void LoadFromReader(const RowReader& reader, const MetaLog& log);
};

}  // namespace vesk
