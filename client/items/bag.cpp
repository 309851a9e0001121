/*
 * Keeps the client's picture of a bag that the server owns. Opening the screen sends the stored
 * hash and time stamp with its requests, and the pushes then change the items; a click on an item
 * opens a dialog or sends a request but moves nothing itself. The tab lists hold slots of
 * FullViewModelList, so Place and Free have to keep both sides in step. Each item push for the
 * main bag ends in RefreshHash, while the temporary bag has its own list and stays out of the
 * hash.
 */
#include "client/items/bag.h"

#include "client/items/instance_dialog.h"
#include "client/items/rows/level_text.h"
#include "client/net/game_manager.h"
#include "shared/meta/rows/characters.h"

namespace vesk {
namespace {

/// The row of the item that the push names. A push without an id names none, not a free slot.
视图_背包::Slots::Row Named(const 视图_背包::Slots& slots, const auto& push) {
    const ObjectId& id = push.Id;
    return id.IsEmpty() ? nullptr : slots.Find([&](const SlotViewModel& slot) { return slot.Id == id; });
}

}  // namespace

void 视图_背包::OnCreated() {
    BaseViewModel::OnCreated();
    // All 198 slots exist from the start, and a larger bag only unlocks more of them. Each command
    // holds a reference to its slot, which is why slots are reset here and not removed.
    for (int32_t index = 1; index <= 背包槽位数量; ++index) {
        SlotViewModel& slot = *FullViewModelList.Emplace(index);
        slot.ClickCommand = [this, &slot] { OnClickItem(slot); };
    }
    刷新可用背包槽位(可用槽位数量);
    CurrentInventory.Bind(this, [this](InventoryNumber tab) {
        constexpr std::array tabs{InventoryNumber::全部, InventoryNumber::武将, InventoryNumber::装备,
                                  InventoryNumber::其他, InventoryNumber::临时};
        // The enum value cannot serve as the index: 临时 is 200 but sits at position 4. A value that
        // is not in the array gives -1.
        const auto found = std::ranges::find(tabs, tab);
        InventoryIndex = found == tabs.end() ? -1 : static_cast<int32_t>(found - tabs.begin());
    });
}

void 视图_背包::OnShowStart() {
    NetworkFactory::Send(request::道具_列表{.Hash = hash_});
    const auto& character = *GameManager::CharacterMeta;
    ModelName = character && character->ModelMeta ? character->ModelMeta->Name : "";
    NetworkFactory::Send(request::角色_装备_列表{});
    NetworkFactory::Send(request::角色_详情{.UpdatedAt = updated_at_});
    if (CurrentInventory == InventoryNumber::临时) NetworkFactory::Send(request::道具_临时_列表{});
    // InventoryNumber{} is 0, which belongs to no tab, so it means that none has been chosen yet.
    // An earlier choice is kept when the screen opens again.
    if (CurrentInventory == InventoryNumber{}) CurrentInventory = InventoryNumber::全部;
}

void 视图_背包::OnClickInventoryNumber(InventoryNumber tab) {
    // Only these two tabs are reported to the server; the other three show what the client already
    // holds.
    if (tab == InventoryNumber::全部 || tab == InventoryNumber::临时)
        NetworkFactory::Send(request::道具_点击背包{.Tab = ToNumber(tab)});
    CurrentInventory = tab;
}

void 视图_背包::Sort() {
    OnClickInventoryNumber(InventoryNumber::全部);
    NetworkFactory::Send(request::道具_整理背包{});
}

void 视图_背包::OnClickItem(SlotViewModel& slot) {
    // Comparing addresses selects exactly the clicked slot. Ids would not do, since all free slots
    // share the empty one.
    for (const auto& each : FullViewModelList) each->Selected = each.get() == &slot;
    if (!slot.IsFree()) 视图_道具实例详情::Show(slot.Id, slot.Meta, ObjectId::Empty, /*show_menu=*/true);
    UiState::SelectedPropId = slot.Id;
}

void 视图_背包::角色_详情(const push::角色_详情& push) {
    // The stamp is optional in the push. Without one the old stamp stays and goes out with the
    // next request.
    if (push.UpdatedAt) updated_at_ = *push.UpdatedAt;
    PlayerId = push.PlayerId;
    TotalPower = push.TotalPower;
    PlayerPower = push.PlayerPower;
    Level = push.Level;
    Stage = push.Stage;
    LevelText = LevelWithStage(Stage, Level);
}

void 视图_背包::道具_列表(const push::道具_列表& push) {
    // Orders the items by function type name, descending by UTF-16 unit. Items with equal names
    // keep the order of the push.
    std::multimap<std::u16string, PropHeader, std::greater<>> by_function;
    for (const BagItemRow& row : push.Items) {
        const PropHeader item = PropHeader::Of(row);
        by_function.emplace(ToUtf16(item.Meta()->FunctionTypeName), item);
    }
    // Slots and tabs are emptied before anything is placed, because Place looks for a free slot
    // and adds it to a tab. The all_of below stops at the first item that finds no slot, so the
    // items after it are not placed.
    for (const auto& slot : FullViewModelList) slot->Reset(可用槽位数量);
    for (Slots* tab : {&SlotViewModelList1, &SlotViewModelList2, &SlotViewModelList3}) tab->Clear();
    if (!std::ranges::all_of(by_function, [this](const auto& entry) { return Place(entry.second); }))
        LogDebug("背包已满");
    RefreshHash();
}

void 视图_背包::道具_添加(const push::道具_添加& push) {
    Place({push.Id, push.PropTypeId, push.Amount, push.Bind});
    RefreshHash();
}

void 视图_背包::道具_更新(const push::道具_更新& push) {
    if (const auto slot = Named(FullViewModelList, push)) {
        slot->Amount = push.Amount;
        slot->Bind = push.Bind;
        slot->Locked = push.Lock;
        // An amount of zero or less empties the slot, just as a delete push would.
        if (*slot->Amount <= 0) Free(*slot);
    }
    RefreshHash();
}

void 视图_背包::道具_删除(const push::道具_删除& push) {
    if (const auto slot = Named(FullViewModelList, push)) Free(*slot);
    RefreshHash();
}

void 视图_背包::刷新可用背包槽位(int32_t count) {
    // The count is stored as well as shown, since Reset needs it whenever a slot is freed later.
    // With 36, slot 36 is open and slot 37 is locked.
    FreeSlotAmount = 可用槽位数量 = count;
    for (const auto& slot : FullViewModelList) slot->Locked = slot->Index > count;
}

bool 视图_背包::Place(const PropHeader& item) {
    if (item.Id.IsEmpty()) return true;  // it would show in a slot that still counts as free
    const auto slot = FullViewModelList.Find(std::mem_fn(&SlotViewModel::IsFree));
    if (!slot) return false;
    // SetModel has to run first: OnAddPropVm picks the tab from Meta, which is null in a reset
    // slot.
    slot->SetModel(item);
    OnAddPropVm(slot);
    return true;
}

void 视图_背包::Free(SlotViewModel& slot) {
    slot.Reset(可用槽位数量);
    OnRemovePropVm(slot);
}

void 视图_背包::OnAddPropVm(const Slots::Row& slot) {
    using enum PropKind;
    const PropKind kind = slot->Meta->Kind();
    const bool of_general = kind == 武将之魂 || kind == 武将碎片 || kind == 神将碎片;
    const bool is_treasure = kind == 神兵 || kind == 仙器;
    (of_general ? SlotViewModelList1 : is_treasure ? SlotViewModelList2 : SlotViewModelList3).Add(slot);
}

void 视图_背包::OnRemovePropVm(const SlotViewModel& slot) {
    // Free has already reset the slot, and Meta with it, so the kind can no longer tell which tab
    // held it. All three are tried.
    for (Slots* tab : {&SlotViewModelList1, &SlotViewModelList2, &SlotViewModelList3}) tab->Remove(slot);
}

void 视图_背包::RefreshHash() {
    int32_t used = 0;
    // The hash is rebuilt from the salt on each call. XOR ignores order, so the same items in
    // other slots give the same value, and an empty bag gives the salt alone.
    hash_ = kBagHashSalt;
    for (const auto& slot : FullViewModelList) {
        if (slot->IsFree()) continue;
        hash_ ^= slot->GetHash();
        ++used;
    }
    UsedSlotAmount = used;
}

void 视图_背包::On道具_临时_列表(const push::道具_临时_列表& push) {
    SlotViewModelListTemp.Rebuild([&] {
        for (const BagItemRow& row : push.Items) AddTempItem(PropHeader::Of(row));
    });
    // Set directly and not through OnClickInventoryNumber, so that showing the list does not send
    // another request.
    CurrentInventory = InventoryNumber::临时;
}

void 视图_背包::On道具_临时_添加(const push::道具_临时_添加& push) {
    AddTempItem({push.Id, push.PropTypeId, push.Amount});
}

void 视图_背包::On道具_临时_删除(const push::道具_临时_删除& push) {
    if (const auto row = Named(SlotViewModelListTemp, push)) SlotViewModelListTemp.Remove(*row);
}

void 视图_背包::On道具_临时_更新(const push::道具_临时_更新& push) {
    if (const auto row = Named(SlotViewModelListTemp, push)) row->Amount = push.Amount;
}

void 视图_背包::AddTempItem(const PropHeader& item) {
    SlotViewModel& row = *SlotViewModelListTemp.Emplace(static_cast<int32_t>(SlotViewModelListTemp.size()) + 1);
    row.SetModel(item);
    row.ClickCommand = [&row] { OnClickTempItem(row); };
}

void 视图_背包::OnClickTempItem(const SlotViewModel& row) {
    // The row stays in place after the click; it goes when a delete push names its id.
    if (!row.IsFree()) NetworkFactory::Send(request::道具_临时_提取{.Id = row.Id});
}

}  // namespace vesk
