/*
 * Fills one dialog with either an item kind and its sources or a piece of plain equipment and its
 * gains. Both ways start with `Open`, which shows the view, writes the common fields and clears
 * what the other way may have left. A tap on a source or an action sends a request and hides the
 * dialog.
 */
#include "client/items/static_dialog.h"

#include "client/net/game_manager.h"
#include "shared/protocol/messages/items.h"

namespace vesk {

void 视图_道具静态详情::Show(const MetaRow<PropObject>& meta) {
    // This needs the dialog to exist already, while the two equipment calls go through
    // `WhenLoaded`.
    if (Instance && meta) Instance->ShowAsync(meta);
}

void 视图_道具静态详情::ShowAnimalEquipment(const MetaRow<EquipmentObject>& meta) {
    if (meta) GameManager::Run(WhenLoaded([meta](auto& dialog) { dialog.Display(*meta, meta->AnimalBaseGain); }));
}

void 视图_道具静态详情::ShowPlayerEquipment(const MetaRow<EquipmentObject>& meta) {
    if (meta) GameManager::Run(WhenLoaded([meta](auto& dialog) { dialog.Display(*meta, meta->PlayerBaseGain); }));
}

void 视图_道具静态详情::Open(const std::string& name, const auto& meta) {
    View->Show(/*instant=*/true);
    PropName = name;
    PropDesc = meta.Desc;
    Sprite = meta.Icon;
    Quality = meta.Quality;
    BaseGain.Clear();
    FromItemList.Clear();
    // Both sections start hidden; each caller turns its own on again only if its list got entries.
    ShowEquipment = ShowFromList = false;
}

void 视图_道具静态详情::ShowAsync(const MetaRow<PropObject>& meta) {
    Open(meta->DisplayName(), *meta);
    Category = meta->Category1;
    for (const PropFromItem& source : meta->FromItems) {
        PropFromItemViewModel& entry = *FromItemList.Emplace();
        entry.PropMeta = meta;
        entry.FromCode = source.FromCode;
        entry.Sprite = source.Icon;
        // The command is a member of `entry`, so the reference lives as long as the command.
        entry.ClickCommand = [this, &entry] { OnClickFromItem(entry); };
    }
    ShowFromList = !FromItemList.empty();
}

void 视图_道具静态详情::Display(const EquipmentObject& meta, const std::vector<IntItem>& gains) {
    Open(meta.Name, meta);
    Category = "普通装备";
    for (const auto& [id, value] : gains) {
        const auto gain = MetaTable<GainObject>::ById(id);
        if (!gain) continue;
        GainItemViewModel& row = *BaseGain.Emplace();
        // The value goes in raw, without the sign and panel text of `GainRows`.
        row.Name = gain->Name;
        row.GainValue = value;
    }
    ShowEquipment = !BaseGain.empty();
}

void 视图_道具静态详情::OnClickFromItem(const PropFromItemViewModel& entry) {
    NetworkFactory::Send(request::道具来源{.FromCode = entry.FromCode, .PropTypeId = entry.PropMeta->Id});
    View->Hide(/*instant=*/true);
}

void 视图_道具静态详情::SendPropAction(uint8_t action) {
    NetworkFactory::Send(request::PropAction{.Id = ObjectId::Empty, .Action = action});
    View->Hide(/*instant=*/true);
}

}  // namespace vesk
