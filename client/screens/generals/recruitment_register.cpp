#include "client/screens/generals/recruitment_register.h"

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
}

}  // namespace vesk
