#pragma once

#include <string>

#include "shared/meta/rows/equipment.h"
#include "shared/model/object_id.h"

namespace vesk {

/// The equipment store: where a tap on the piece being worked on leads. Nothing gives the store what it would list, so
/// it opens nothing and changes nothing.
struct 视图_装备库 {
    static void Show(const std::string& /*title*/, const MetaRow<EquipmentObject>& /*zbMeta*/,
                     const ObjectId& /*animalId*/) {}
};

}  // namespace vesk
