#include "client/items/equipment/detail.h"

#include "client/ui/framework/navigation.h"
#include "client/ui/notices/toast.h"

namespace vesk {

void EquipmentDetail::OnCreated() {
    ScreenBase::OnCreated();
    if (!View) return;
    SingleView = Object().AddChild("Single").Add<UiView>(
        ViewId{View->Id.category, View->Id.name + "单独"},
        ViewOptions{.layout = kLayout, .layer = ViewLayer::Dialog, .closes_on_back = true});
    SingleView->ViewModel = this;
}

void EquipmentDetail::刷新() {
    BaseGain.Clear();
    RefineGain.Clear();
    const MetaRow<EquipmentObject> item = side_.Selection();
    if (!item) return;
    const auto part = static_cast<uint8_t>(item->Part);
    if (side_.general) {
        NetworkFactory::Send(request::武将_装备_详情{.Part = part});
    } else {
        NetworkFactory::Send(request::角色_装备_详情{.Part = part});
    }
    EquipmentName = item->Name;
    EquipmentDesc = item->Desc;
    Sprite = item->Icon;
    Level = item->Level;
    RefineOpen = item->Level >= kRefineLevel;
    RefineText = RefineOpen ? "炼化" : ClosedRefineText();
    AppendRefineGains(BaseGain, side_.BaseGain(*item), /*refine=*/false);
}

void EquipmentDetail::OpenRefine() {
    const MetaRow<EquipmentObject> item = side_.Selection();
    if (!item) return;
    if (item->Level >= kRefineLevel) {
        GraphNodeLoader::LoadNode(RefineNode());
    } else {
        视图_冒泡消息::ShowMessage("装备30级后开启炼化");
    }
}

}  // namespace vesk
