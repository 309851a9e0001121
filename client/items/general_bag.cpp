/*
 * Lists the bag items that fit one purpose and hands the tapped one to the item dialog. Each Show
 * overload leaves its filter in the members and calls Open; OnShowStart turns that filter into the
 * list request. The answer rebuilds the list, and later pushes change or remove single rows by
 * item id.
 */
#include "client/items/general_bag.h"

#include "client/net/game_manager.h"
#include "shared/meta/rows/treasures.h"

namespace vesk {

视图_武将背包::ItemViewModel::ItemViewModel(const ObjectId& id, MetaRow<PropObject> meta, int32_t amount)
    : PropItemViewModel(std::move(meta), amount), Id(id) {}

void 视图_武将背包::Show(const std::string& title1, const std::string& title2, const std::string& prop_name,
                         const ObjectId& animal_id) {
    // The lambda captures copies, so it doesn't depend on the caller's references if it runs after
    // Show has returned.
    GameManager::Run(WhenLoaded([=](视图_武将背包& bag) {
        bag.prop_name_ = prop_name;
        bag.Open(title1, title2, animal_id);
    }));
}

void 视图_武将背包::Show(const std::string& title1, const std::string& title2, EquipmentTypeCode type,
                         EquipmentPartTypeCode part, const ObjectId& animal_id) {
    GameManager::Run(WhenLoaded([=](视图_武将背包& bag) {
        // A name left from an earlier opening would win over type and part in OnShowStart, so it
        // has to go.
        bag.prop_name_.clear();
        bag.part_ = part;
        bag.equipment_type_ = type;
        bag.Open(title1, title2, animal_id);
    }));
}

// The view is shown last, because OnShowStart reads AnimalId and the filter.
void 视图_武将背包::Open(const std::string& title1, const std::string& title2, const ObjectId& animal_id) {
    AnimalId = animal_id;
    Title1 = title1;
    Title2 = title2;
    View->Show(/*instant=*/true);
}

void 视图_武将背包::OnShowStart() {
    request::武将_背包_列表 request;
    if (const auto meta = MetaTable<PropObject>::ByName(prop_name_); meta && !prop_name_.empty()) {
        request.PropTypeId = meta->Id;
    } else {
        request.EquipmentType = equipment_type_;
        request.Part = part_;
    }
    // The field stays unset for the character, whose id is empty.
    if (!AnimalId.IsEmpty()) request.AnimalId = AnimalId;
    NetworkFactory::Send(request);
}

void 视图_武将背包::On武将_背包_列表(const push::武将_背包_列表& push) {
    ViewModelList.Rebuild([&] {
        for (const BagItemRow& item : push.Items) AddItem(item);
    });
}

void 视图_武将背包::AddItem(const BagItemRow& item) {
    const auto meta = MetaTable<PropObject>::ById(item.PropTypeId);
    // An item without a table row is logged and left out; the rest of the list still loads.
    if (!meta) return LogError("武将背包: no item {0}", item.PropTypeId);
    const auto row = ViewModelList.Emplace(item.Id, meta, item.Amount);
    row->Bind = item.Bind;
    // This follows the stack limit, not the amount held: a stackable item still shows its count
    // when one is left.
    row->ShowAmount = meta->Stack > 1;
    if (meta->Kind() == PropKind::神兵) {
        // The treasure tables are looked up by the prop's own id. If the row is missing, the label
        // is empty but its flag is still set.
        const auto weapon = MetaTable<SBObject>::ById(meta->Id);
        row->Label = weapon ? weapon->DisplayName() : "";
        row->ShowSBLabel = true;
    } else if (meta->Kind() == PropKind::仙器) {
        const auto artifact = MetaTable<XQObject>::ById(meta->Id);
        row->Label = artifact ? artifact->DisplayName() : "";
        row->ShowXQLabel = true;
    }
    row->ClickCommand = [this, &row = *row] { OnClickItem(row); };
}

// Ids that aren't listed are ignored. An amount of 0 doesn't remove the row; only the delete push
// does.
void 视图_武将背包::道具_更新(const push::道具_更新& push) {
    if (const auto row = ViewModelList.Find([&](const ItemViewModel& r) { return r.Id == push.Id; }))
        row->Amount = push.Amount;
}

void 视图_武将背包::道具_删除(const push::道具_删除& push) {
    ViewModelList.RemoveIf([&](const ItemViewModel& r) { return r.Id == push.Id; });
}

void 视图_武将背包::OnClickItem(const ItemViewModel& row) const {
    视图_道具实例详情::Show(row.Id, row.Meta, AnimalId, /*show_menu=*/true);
}

}  // namespace vesk
