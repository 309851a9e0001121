#include "client/screens/generals/recruitment_register.h"

#include "client/screens/character/items/rows/openers.h"
#include "client/screens/generals/general_bag.h"
#include "client/screens/generals/obtained_general.h"
#include "client/screens/generals/recruitment.h"
#include "client/ui/framework/screens.h"

namespace vesk {

void RegisterRecruitment() {
    using enum ViewLayer;
    const std::string here = "client/screens/generals/";
    Screens::Add<视图_武将招募>({.layout = here + "Recruitment.qml", .node = nodes::武将招募});
    // The only listener of its push, so it must be there before the first general arrives.
    Screens::Add<视图_获得武将提示>({.layout = here + "ObtainedGeneral.qml", .layer = Dialog, .with = {Stage::World}});
    Screens::Add<视图_武将背包>({.layout = here + "GeneralBag.qml", .layer = Dialog});
    // The character's screen lies below the generals' and reaches the picker through its opener.
    GeneralsOpeners::ShowEquipmentPicker =
        [](const std::string& title1, const std::string& title2, EquipmentTypeCode mode, EquipmentPartTypeCode part,
           const ObjectId& general) { 视图_武将背包::Show(title1, title2, mode, part, general); };
}

}  // namespace vesk
