#pragma once

#include <string>

#include "shared/meta/rows/equipment.h"
#include "shared/model/object_id.h"

namespace vesk {

/// The entry to the store of a piece's divine weapons, artifacts and refined gains. Nothing can tell the store which
/// piece and which general it would be for, so it opens nothing: the tap on the shown piece of an upgrade or refine
/// screen ends here.
struct 视图_装备库 {
    /// The general is the empty id for the character.
    static void Show(const std::string& /*title*/, const MetaRow<EquipmentObject>& /*zbMeta*/,
                     const ObjectId& /*animalId*/) {}
};

}  // namespace vesk
