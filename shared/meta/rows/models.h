#pragma once

#include <cstdint>
#include <string>

#include "shared/codes/character_codes.h"
#include "shared/meta/meta_table.h"

namespace vesk {

/// A figure: what a character, general, NPC or monster looks like.
struct ModelObject {
    int16_t Id = 0;
    std::string Name;
    std::string ModelPrefab;  ///< the figure's asset key
    std::string IconPrefab;   ///< the portrait's name
    std::string BodySprite;
    int32_t RotationFix = 0;  ///< degrees, added to every facing
    GenderTypeCode Gender{};

    void LoadFromReader(const RowReader& reader, const MetaLog& log);
};

/// The portrait's name; empty for no model.
std::string IconOf(const MetaRow<ModelObject>& model);

}  // namespace vesk
