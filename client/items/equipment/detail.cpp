/*
 * Fills the pop-up for one piece of equipment from the table row in Side::Selection(), and asks
 * the server for its refine gains. Show stores the piece and loads the node, 刷新 reads it back when
 * the screen appears, and the push handler later appends the gains that 刷新 had cleared.
 */
#include "client/items/equipment/detail.h"

#include "client/ui/framework/navigation.h"
#include "client/ui/notices/toast.h"

namespace vesk {

template <class Side>
void EquipmentDetail<Side>::Show(const MetaRow<EquipmentObject>& piece) {
    // Stored before the node loads, because 刷新 takes the piece from here and not from an argument.
    Side::Selection() = piece;
    GraphNodeLoader::LoadNode(Side::kDetailNode);
}

template <class Side>
void EquipmentDetail<Side>::OnCreated() {
    ScreenBase::OnCreated();
    if (!View) return;
    // The second view shares this object as its view model, so both show the same data. The suffix
    // gives it an id of its own.
    SingleView = Object().AddChild("Single").template Add<UiView>(
        ViewId{View->Id.category, View->Id.name + "单独"},
        ViewOptions{.layout = kLayout, .layer = ViewLayer::Dialog, .closes_on_back = true});
    SingleView->ViewModel = this;
}

template <class Side>
void EquipmentDetail<Side>::刷新() {
    // Cleared before the check for a piece, so that an empty selection does not leave the last
    // piece's gains on show.
    BaseGain.Clear();
    RefineGain.Clear();
    const MetaRow<EquipmentObject> item = Side::Selection();
    if (!item) return;
    const auto part = static_cast<uint8_t>(item->Part);
    NetworkFactory::Send(typename Side::DetailRequest{{.Part = part}});
    EquipmentName = item->Name;
    EquipmentDesc = item->Desc;
    Sprite = item->Icon;
    Level = item->Level;
    // Level 29 gives "30级开启炼化" on the button, level 30 gives "炼化".
    RefineOpen = item->Level >= kRefineLevel;
    RefineText = RefineOpen ? "炼化" : ClosedRefineText();
    AppendRefineGains(BaseGain, Side::BaseGain(*item), /*refine=*/false);
}

template <class Side>
void EquipmentDetail<Side>::OpenRefine() {
    const MetaRow<EquipmentObject> item = Side::Selection();
    if (!item) return;
    if (item->Level >= kRefineLevel) {
        GraphNodeLoader::LoadNode(RefineNode());
    } else {
        视图_冒泡消息::ShowMessage("装备30级后开启炼化");
    }
}

// The header declares these instances extern, so the member bodies are compiled here alone. A
// further Side needs its own line in both places.
template class EquipmentDetail<GeneralEquipment>;
template class EquipmentDetail<CharacterEquipment>;

}  // namespace vesk
