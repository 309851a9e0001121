#pragma once

#include "client/items/bag_slot.h"
#include "client/items/rows/ui_state.h"
#include "shared/protocol/messages/hud.h"
#include "shared/protocol/messages/items.h"

namespace vesk {

/// The bag: a fixed grid of slots, three tabs that filter it, and the temporary bag of what did not fit.
class 视图_背包 final : public BaseViewModel<视图_背包> {
public:
    VESK_NESTED_ENUM(InventoryNumber, uint8_t, 全部 = 1, 武将 = 2, 装备 = 3, 其他 = 4, 临时 = 200);
    using Slots = ObservableList<SlotViewModel>;
    static constexpr int32_t 背包槽位数量 = 198;

    Slots FullViewModelList{this, "FullViewModelList"};
    /// The occupied slots of the tabs 武将, 装备 and 其他.
    Slots SlotViewModelList1{this, "SlotViewModelList1"}, SlotViewModelList2{this, "SlotViewModelList2"},
        SlotViewModelList3{this, "SlotViewModelList3"};
    Slots SlotViewModelListTemp{this, "SlotViewModelListTemp"};
    Property<InventoryNumber> CurrentInventory{this, "CurrentInventory"};
    /// The place of its tab, or -1 before one is chosen.
    Property<int32_t> InventoryIndex{this, "InventoryIndex", -1};
    Property<int32_t> UsedSlotAmount{this, "UsedSlotAmount"};
    /// The usable slots, occupied or not.
    Property<int32_t> FreeSlotAmount{this, "FreeSlotAmount"};

    // The character.
    Property<int32_t> PlayerId{this, "PlayerId"}, Level{this, "Level"};
    Property<int32_t> TotalPower{this, "TotalPower"}, PlayerPower{this, "PlayerPower"};
    Property<uint8_t> Stage{this, "Stage"};
    /// The level with its rebirths, as "2转 45级".
    Property<std::string> LevelText{this, "LevelText"};
    Property<std::string> ModelName{this, "ModelName"};

    Command ClickInventory1{this, "ClickInventory1", [this] { OnClickInventoryNumber(InventoryNumber::全部); }};
    Command ClickInventory2{this, "ClickInventory2", [this] { OnClickInventoryNumber(InventoryNumber::武将); }};
    Command ClickInventory3{this, "ClickInventory3", [this] { OnClickInventoryNumber(InventoryNumber::装备); }};
    Command ClickInventory4{this, "ClickInventory4", [this] { OnClickInventoryNumber(InventoryNumber::其他); }};
    Command ClickInventoryTemp{this, "ClickInventoryTemp", [this] { OnClickInventoryNumber(InventoryNumber::临时); }};
    Action 整理背包{this, "整理背包", &视图_背包::Sort};
    Action 点击扩展背包按钮{this, "点击扩展背包按钮", [] { NetworkFactory::Send(request::道具_扩展背包{}); }};

    void OnClickEquipment(const MetaRow<EquipmentObject>& meta) { UiState::SelectedPlayerEquipment = meta; }

private:
    void OnCreated() override;
    void OnShowStart() override;
    void OnClickInventoryNumber(InventoryNumber tab);
    void Sort();
    void OnClickItem(SlotViewModel& slot);
    void 角色_详情(const push::角色_详情& push);

    void 道具_列表(const push::道具_列表& push);
    void 道具_添加(const push::道具_添加& push);
    void 道具_更新(const push::道具_更新& push);
    void 道具_删除(const push::道具_删除& push);
    void On道具_刷新可用背包槽位(const push::道具_刷新可用背包槽位& push) { 刷新可用背包槽位(push.Count); }
    void 刷新可用背包槽位(int32_t count);
    /// False if no slot is free.
    bool Place(const PropHeader& item);
    void Free(SlotViewModel& slot);
    void OnAddPropVm(const Slots::Row& slot);
    void OnRemovePropVm(const SlotViewModel& slot);
    void RefreshHash();

    void On道具_临时_列表(const push::道具_临时_列表& push);
    void On道具_临时_添加(const push::道具_临时_添加& push);
    void On道具_临时_删除(const push::道具_临时_删除& push);
    void On道具_临时_更新(const push::道具_临时_更新& push);
    void AddTempItem(const PropHeader& item);
    void On道具_显示背包(const push::道具_显示背包&) {}  // expected, and nothing to act on
    static void OnClickTempItem(const SlotViewModel& row);

    int32_t 可用槽位数量 = 36;
    /// With these two the server can tell that the client is up to date.
    int32_t hash_ = 0;
    DateTime updated_at_;

    PushHandler list_{this, &视图_背包::道具_列表};
    PushHandler add_{this, &视图_背包::道具_添加};
    PushHandler update_{this, &视图_背包::道具_更新};
    PushHandler delete_{this, &视图_背包::道具_删除};
    PushHandler usable_{this, &视图_背包::On道具_刷新可用背包槽位};
    PushHandler character_{this, &视图_背包::角色_详情};
    PushHandler temp_list_{this, &视图_背包::On道具_临时_列表};
    PushHandler temp_add_{this, &视图_背包::On道具_临时_添加};
    PushHandler temp_delete_{this, &视图_背包::On道具_临时_删除};
    PushHandler temp_update_{this, &视图_背包::On道具_临时_更新};
    PushHandler shown_{this, &视图_背包::On道具_显示背包};
};

}  // namespace vesk
