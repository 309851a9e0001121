#pragma once

#include "shared/meta/tables.h"

namespace vesk {

/// The face of a player of this class; none if the tables lack the class.
inline std::optional<std::string> ClassPortrait(uint8_t character_id) {
    const auto character = MetaTable<CharacterObject>::ById(character_id);
    if (!character) return std::nullopt;
    return character->ModelMeta ? character->ModelMeta->IconPrefab : "";
}

}  // namespace vesk
