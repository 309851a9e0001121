#pragma once

#include <string>

#include "shared/meta/rows/equipment.h"
#include "shared/model/object_id.h"

namespace vesk {

/// The entry to the store of a piece's divine weapons, artifacts and refined gains: where a tap on the piece being
/// worked on leads. Nothing gives the store what it would list, so it opens nothing and changes nothing.
struct 视图_装备库 {
    /// The general is the empty id for the character.
    static void Show(const std::string& /*title*/, const MetaRow<EquipmentObject>& /*zbMeta*/,
                     const ObjectId& /*animalId*/) {}
};

}  // namespace vesk
