#include "client/items/equipment/upgrade.h"

#include "client/items/equipment/equipment_store.h"
#include "client/items/static_dialog.h"
#include "client/ui/framework/navigation.h"

namespace vesk {

EquipmentUpgrade::PropItemViewModel::PropItemViewModel(MetaRow<PropObject> meta, int32_t real, int32_t target)
    : Meta(std::move(meta)) {
    Name = Meta->DisplayName();
    Sprite = Meta->Icon;
    RealAmount = real;
    TargetAmount = target;
    TextColor = OwnedColor(real, target);
    ClickPropMeta = [meta = Meta] { 视图_道具静态详情::Show(meta); };
}

void EquipmentUpgrade::BuildRows() {
    BuildSlotRows(EquipmentList, [this](EquipmentItemViewModel& row) {
        UpgradeNotice = "";  // it was about the piece shown before
        OnClickEquipment(row);
    });
    ClickEquipmentMeta = [this] { ClickCurrent(); };
    ClickNextEquipmentMeta = [this] { ClickNext(); };
}

void EquipmentUpgrade::OnShowStart() {
    // Each opening starts from the piece that the opener chose.
    for (const auto& row : EquipmentList) row->Selected = false;
    UpgradeNotice = "";
    side_.AskForList();
}

void EquipmentUpgrade::OnList(const std::vector<EquipmentSlotRow>& slots) {
    const auto selected = SelectedRow(EquipmentList);
    const int32_t level_before = selected && selected->Meta ? selected->Meta->Level : 0;
    FillSlotRows(EquipmentList, slots);
    if (selected) {
        if (selected->Meta && level_before > 0 && selected->Meta->Level > level_before) {
            UpgradeNotice = Format("{0} {1}级 → {2}级", selected->Meta->Name, level_before, selected->Meta->Level);
        }
        OnClickEquipment(*selected);
        return;
    }
    ModelName = side_.ModelName();
    OnOwnerShown();
    const MetaRow<EquipmentObject> stored = side_.Selection();
    if (!stored) return;
    if (const auto row = RowOfPart(EquipmentList, stored->Part)) OnClickEquipment(*row);
}

void EquipmentUpgrade::OnClickEquipment(EquipmentItemViewModel& row) {
    Select(EquipmentList, row);
    if (!row.Meta) {
        // Nothing is worn there that could be raised.
        ClearPanel();
        return;
    }
    if (!side_.general) side_.Selection() = row.Meta;
    SetMeta(row.Meta);
    if (side_.general) {
        NetworkFactory::Send(request::武将_装备_升级需求{.Part = static_cast<uint8_t>(*row.Part)});
    } else {
        NetworkFactory::Send(request::角色_装备_升级需求{.Part = static_cast<uint8_t>(*row.Part)});
    }
}

void EquipmentUpgrade::SetMeta(const MetaRow<EquipmentObject>& item) {
    meta_ = item;
    HasItem = true;
    Id = item->Id;
    Level = item->Level;
    Name = item->Name;
    Sprite = item->Icon;
    BaseGain.Assign(GainRows(side_.BaseGain(*item)));
    next_meta_ = EquipmentObject::Find(item->Part, item->Level + 1);
    HasNextLevel = next_meta_ != nullptr;
    if (!next_meta_) return;  // the next panel keeps what it showed
    NextName = next_meta_->Name;
    NextLevel = next_meta_->Level;
    NextSprite = next_meta_->Icon;
    NextBaseGain.Assign(GainRows(side_.BaseGain(*next_meta_)));
}

void EquipmentUpgrade::ClearPanel() {
    meta_ = next_meta_ = nullptr;
    HasItem = HasNextLevel = false;
    Id = Level = TargetGold = RealGold = 0;
    Name = Sprite = "";
    BaseGain.Clear();
    PropList.Clear();
}

void EquipmentUpgrade::OnRequirement(int32_t real_gold, int32_t target_gold,
                                     const std::vector<PropRequirementItem>& props) {
    LogDebug("real={0},target={1},props={2}", real_gold, target_gold, props.size());
    RealGold = real_gold;
    TargetGold = target_gold;
    GoldColor = OwnedColor(real_gold, target_gold);
    PropList.Rebuild([&] {
        for (const PropRequirementItem& prop : props) {
            if (auto meta = MetaTable<PropObject>::ById(prop.PropTypeId)) {
                PropList.Emplace(std::move(meta), prop.RealAmount, prop.RequirementAmount);
            }
        }
    });
}

void EquipmentUpgrade::SendUpgrade(bool ten) const {
    const auto row = SelectedRow(EquipmentList);
    if (!row || !row->Meta) return;
    const auto part = static_cast<uint8_t>(row->Meta->Part);
    if (side_.general) {
        ten ? NetworkFactory::Send(request::武将_装备_升十级{.Part = part})
            : NetworkFactory::Send(request::武将_装备_升级{.Part = part});
    } else {
        ten ? NetworkFactory::Send(request::角色_装备_升十级{.Part = part})
            : NetworkFactory::Send(request::角色_装备_升级{.Part = part});
    }
}

void EquipmentUpgrade::ClickCurrent() {
    if (!meta_) return;
    视图_装备库::Show(side_.StoreTitle(*meta_), meta_, side_.Owner());
}

void EquipmentUpgrade::ClickNext() {
    if (next_meta_) side_.ShowItem(next_meta_);
}

void EquipmentUpgrade::OpenDetail() {
    if (!meta_) return;
    side_.Selection() = meta_;
    GraphNodeLoader::LoadNode(side_.general ? nodes::武将装备详情 : nodes::角色装备详情);
}

}  // namespace vesk
