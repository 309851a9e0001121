#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shared/codes/battle_codes.h"
#include "shared/codes/character_codes.h"
#include "shared/meta/meta_table.h"
#include "shared/meta/rows/models.h"
#include "shared/model/value_types.h"

namespace vesk {

struct BattleInstructionObject;

/// A general.
struct AnimalObject {
    /// These two are not in the workbook.
    std::string DefaultSkillName;
    MetaRow<BattleInstructionObject> defaultBattleInstruction;

    int16_t Id = 0;
    std::string AnimalName;
    CountryTypeCode Country{};
    AnimalQualityTypeCode Quality{};
    int32_t HpInit = 0, MpInit = 0, ApInit = 0, SpInit = 0;
    int32_t GrowthMin = 0, GrowthMax = 0;  ///< in ten-thousandths
    SpellTypeCode SpellType{};
    MetaRow<ModelObject> PrefabModel;
    /// The skills (id, level) at each star. The last three are all five stars: plain, as 神将 and as 仙将.
    std::vector<ByteItem> Star0, Star1, Star2, Star3, Star4, Star5, Star6, Star7;
    std::vector<ByteItem> DefaultSkill;
    uint8_t StarScore = 0;
    std::string Desc;
    bool Enable = false;
    int32_t LimitAmount = 0;
    bool 支持超级招募 = false;

    static constexpr auto kName = &AnimalObject::AnimalName;

    void LoadFromReader(const RowReader& reader, const MetaLog& log);

    /// The colour of its quality, as "#RRGGBB".
    std::string Color() const;
    /// The name in that colour, as rich text; the general's own if none is given.
    std::string ColorName(std::string_view name = {}) const;
    static uint8_t GetBottomEffect(AnimalQualityTypeCode quality);
    /// "skill#level,…"
    static std::vector<ByteItem> ParseStar(std::string_view text, const MetaLog& log);
};

/// One level of the generals' soul.
struct SuperAnimalObject {
    int16_t Id = 0;
    int32_t Level = 0;
    int32_t TargetAmount = 0;
    int64_t ExpMax = 0;
    std::string Desc;
    std::vector<IntItem> Gains;

    void LoadFromReader(const RowReader& reader, const MetaLog& log);
};

}  // namespace vesk
