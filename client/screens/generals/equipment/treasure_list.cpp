/*
 * Opens the detail dialog for an owned piece, resolving its item row from the type id.
 */
#include "client/screens/generals/equipment/treasure_list.h"

#include "client/items/instance_dialog.h"

namespace vesk {

void OpenTreasureDialog(const ObjectId& id, int16_t prop_type) {
    视图_道具实例详情::Show(id, MetaTable<PropObject>::ById(prop_type), ObjectId::Empty, /*show_menu=*/true);
}

}  // namespace vesk
