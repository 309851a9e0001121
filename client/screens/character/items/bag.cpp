/*
 * Keeps the bag's fixed set of slots in step with the server. FullViewModelList holds one row per
 * slot, and the three category tabs list the same rows again, so a change to a row shows in both.
 * Single items enter through Place and leave through Free, which update the tabs as well. The
 * pushes that change the main bag's items end in RefreshHash, whose result goes out with the next
 * list request. The temporary bag is a separate list with its own pushes.
 */
#include "client/screens/character/items/bag.h"

#include "client/net/game_manager.h"
#include "client/screens/character/items/instance_dialog.h"
#include "shared/meta/rows/characters.h"

namespace vesk {
namespace {

/// The row of the item under key 1. A push without an id names none, not a free slot.
视图_背包::Slots::Row Named(const 视图_背包::Slots& slots, const EventData& push) {
    const auto id = push.Read<ObjectId>(1);
    return id.IsEmpty() ? nullptr : slots.Find([&](const SlotViewModel& slot) { return slot.Id == id; });
}

}  // namespace

void 视图_背包::OnCreated() {
    BaseViewModel::OnCreated();
    // Indexes start at 1 to match the lock test in 刷新可用背包槽位: a count of 30 opens slots 1 to 30 and
    // locks 31 onward.
    for (int32_t index = 1; index <= 背包槽位数量; ++index) {
        SlotViewModel& slot = *FullViewModelList.Emplace(index);
        slot.ClickCommand = [this, &slot] { OnClickItem(slot); };
    }
    刷新可用背包槽位(可用槽位数量);
}

void 视图_背包::OnShowStart() {
    NetworkFactory::SendOperationEvent(OperationEventCode::道具_列表, _hash);
    const auto& character = *GameManager::CharacterMeta;
    ModelName = character && character->ModelMeta ? character->ModelMeta->Name : "";
    NetworkFactory::SendOperationEvent(OperationEventCode::角色_装备_列表, 123);
    NetworkFactory::SendOperationEvent(OperationEventCode::角色_详情, _updatedAt);
    if (CurrentInventory == InventoryNumber::临时)
        NetworkFactory::SendOperationEvent(OperationEventCode::道具_临时_列表);
    if (CurrentInventory == InventoryNumber{}) CurrentInventory = InventoryNumber::全部;
}

void 视图_背包::OnClickInventoryNumber(InventoryNumber tab) {
    if (tab == InventoryNumber::全部 || tab == InventoryNumber::临时)
        NetworkFactory::SendOperationEvent(OperationEventCode::道具_点击背包, tab);
    CurrentInventory = tab;
}

void 视图_背包::Sort() {
    OnClickInventoryNumber(InventoryNumber::全部);
    NetworkFactory::SendOperationEvent(OperationEventCode::道具_整理背包);
}

void 视图_背包::OnClickItem(SlotViewModel& slot) {
    for (const auto& each : FullViewModelList) each->Selected = each.get() == &slot;
    if (!slot.IsFree()) 视图_道具实例详情::Show(slot.Id, slot.Meta, ObjectId::Empty, /*show_menu=*/true);
    UiState::SelectedPropId = slot.Id;
}

void 视图_背包::角色_详情(const EventData& push) {
    using Key = PlayerEntityCode;
    _updatedAt = push.Read<DateTime>(Key::UpdatedAt);
    PlayerId = push.Read<int32_t>(Key::PlayerId);
    TotalPower = push.Read<int32_t>(Key::TotalPower);
    PlayerPower = push.Read<int32_t>(Key::PlayerPower);
    Level = push.Read<int32_t>(Key::Level);
    Stage = push.Read<uint8_t>(Key::Stage);
}

void 视图_背包::道具_列表(const EventData& push) {
    // The map puts function type names in descending UTF-16 order; items of the same name keep the
    // order in which the server sent them.
    std::multimap<std::u16string, PropHeader, std::greater<>> by_function;
    for (const ParameterTable& record : push.Rows(1)) {
        const PropHeader item = PropHeader::FromRecord(record);
        by_function.emplace(ToUtf16(item.Meta()->FunctionTypeName), item);
    }
    for (const auto& slot : FullViewModelList) slot->Reset(可用槽位数量);
    for (Slots* tab : {&SlotViewModelList1, &SlotViewModelList2, &SlotViewModelList3}) tab->Clear();
    // all_of stops at the first item that finds no free slot. An item with an empty id counts as
    // placed, so it does not end the run.
    if (!std::ranges::all_of(by_function, [this](const auto& entry) { return Place(entry.second); }))
        LogDebug("背包已满");
    RefreshHash();
}

void 视图_背包::道具_添加(const EventData& push) {
    Place({push.Read<ObjectId>(1), push.Read<int16_t>(2), push.Read<int32_t>(3), push.Read<bool>(4)});
    RefreshHash();
}

void 视图_背包::道具_更新(const EventData& push) {
    if (const auto slot = Named(FullViewModelList, push)) {
        slot->Amount = push.Read<int32_t>(2);
        slot->Bind = push.Read<bool>(3);
        slot->Locked = push.Read<bool>(4);
        // An amount of zero or less counts as a removal, so the slot is freed without waiting for
        // a delete push.
        if (*slot->Amount <= 0) Free(*slot);
    }
    RefreshHash();
}

void 视图_背包::道具_删除(const EventData& push) {
    if (const auto slot = Named(FullViewModelList, push)) Free(*slot);
    RefreshHash();
}

void 视图_背包::刷新可用背包槽位(int32_t count) {
    FreeSlotAmount = 可用槽位数量 = count;
    for (const auto& slot : FullViewModelList) slot->Locked = slot->Index > count;
}

bool 视图_背包::Place(const PropHeader& item) {
    if (item.Id.IsEmpty()) return true;  // it would show in a slot that still counts as free
    const auto slot = FullViewModelList.Find(std::mem_fn(&SlotViewModel::IsFree));
    if (!slot) return false;
    // The item must be in the row first, because OnAddPropVm picks the tab by the kind in the
    // row's Meta.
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
    // Free has already reset the row, so its kind can no longer be relied on to tell which tab
    // held it; each tab is asked.
    for (Slots* tab : {&SlotViewModelList1, &SlotViewModelList2, &SlotViewModelList3}) tab->Remove(slot);
}

void 视图_背包::RefreshHash() {
    int32_t used = 0;
    // Free slots are skipped, so an empty bag gives the salt alone; XOR makes the result
    // independent of the order of the walk.
    _hash = kBagHashSalt;
    for (const auto& slot : FullViewModelList) {
        if (slot->IsFree()) continue;
        _hash ^= slot->GetHash();
        ++used;
    }
    UsedSlotAmount = used;
}

void 视图_背包::On道具_临时_列表(const EventData& push) {
    SlotViewModelListTemp.Rebuild([&] {
        for (const ParameterTable& record : push.Rows(1)) AddTempItem(PropHeader::FromRecord(record));
    });
    // Set directly, since OnClickInventoryNumber would send another click to the server.
    CurrentInventory = InventoryNumber::临时;
}

void 视图_背包::On道具_临时_添加(const EventData& push) {
    AddTempItem({push.Read<ObjectId>(1), push.Read<int16_t>(2), push.Read<int32_t>(3)});
}

void 视图_背包::On道具_临时_删除(const EventData& push) {
    if (const auto row = Named(SlotViewModelListTemp, push)) SlotViewModelListTemp.Remove(*row);
}

void 视图_背包::On道具_临时_更新(const EventData& push) {
    // Unlike in the main bag, an amount of zero leaves the row in place; the delete push removes
    // it.
    if (const auto row = Named(SlotViewModelListTemp, push)) row->Amount = push.Read<int32_t>(2);
}

void 视图_背包::AddTempItem(const PropHeader& item) {
    SlotViewModel& row = *SlotViewModelListTemp.Emplace(static_cast<int32_t>(SlotViewModelListTemp.size()) + 1);
    row.SetModel(item);
    row.ClickCommand = [&row] { OnClickTempItem(row); };
}

void 视图_背包::OnClickTempItem(const SlotViewModel& row) {
    // The click only sends a request to the server; the row stays until a push removes it.
    if (!row.IsFree()) NetworkFactory::SendOperationEvent(OperationEventCode::道具_临时_提取, row.Id);
}

}  // namespace vesk
