#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "shared/codes/character_codes.h"
#include "shared/meta/meta_table.h"
#include "shared/meta/rows/models.h"
#include "shared/meta/rows/spells.h"

namespace vesk {

/// A class that a player can choose.
struct CharacterObject {
    struct Attributes {
        int32_t Hp, Mp, Ap, Sp;
    };

    uint8_t Id = 0;
    std::string CharacterName;
    std::string Desc;
    RaceTypeCode Race{};
    GenderTypeCode Gender{};
    MetaRow<ModelObject> ModelMeta;
    MetaRow<SpellObject> Skill1, Skill2;
    std::string RaceDesc1, RaceDesc2, RaceDesc3, RaceDesc4;
    bool Enable = false;

    static constexpr auto kName = &CharacterObject::CharacterName;

    void LoadFromReader(const RowReader& reader, const MetaLog& log);

    /// What the allocated points come to.
    static Attributes CalculateAttribute(int32_t hp_points, int32_t mp_points, int32_t ap_points, int32_t sp_points);
};

/// The experience that one level takes, at each of the six stages.
struct ExpMatrixObject {
    int32_t Id = 0;
    int32_t Level = 0;
    std::map<uint8_t, int64_t> CharacterStage, AnimalStage, BuddyStage;

    void LoadFromReader(const RowReader& reader, const MetaLog& log);
};

}  // namespace vesk
