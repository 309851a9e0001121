/*
 * Drives the screen that raises a piece of equipment, with the code shared between sides and the
 * differences taken from Side. Show stores the piece and loads the screen, OnShowStart asks for
 * the list, and OnList fills the rows and picks one. Picking a row fills the panel from the tables
 * at once and requests the cost, which OnRequirement shows when it arrives. Later lists pass
 * through OnList too, which then refreshes the row already selected.
 */
#include "client/items/equipment/upgrade.h"

#include "client/items/equipment/detail.h"
#include "client/items/equipment/equipment_store.h"
#include "client/items/static_dialog.h"
#include "client/ui/framework/navigation.h"

namespace vesk {

// The body reads Meta, not the parameter, which has been moved from by then.
UpgradeMaterialRow::UpgradeMaterialRow(MetaRow<PropObject> meta, int32_t real, int32_t target) : Meta(std::move(meta)) {
    Name = Meta->DisplayName();
    Sprite = Meta->Icon;
    RealAmount = real;
    TargetAmount = target;
    TextColor = OwnedColor(real, target);
    ClickPropMeta = [meta = Meta] { 视图_道具静态详情::Show(meta); };
}

template <class Side>
void EquipmentUpgrade<Side>::Show(const MetaRow<EquipmentObject>& piece) {
    // Stored before the node loads, because OnList reads it back to choose the first row.
    Side::Selection() = piece;
    GraphNodeLoader::LoadNode(Side::kUpgradeNode);
}

template <class Side>
void EquipmentUpgrade<Side>::BuildRows() {
    BuildSlotRows(EquipmentList, [this](EquipmentItemViewModel& row) {
        // Cleared here and not in OnClickEquipment, because OnList calls that method right after
        // writing a notice and would lose it.
        UpgradeNotice = "";  // it was about the piece shown before
        OnClickEquipment(row);
    });
    ClickEquipmentMeta = [this] { ClickCurrent(); };
    ClickNextEquipmentMeta = [this] { ClickNext(); };
}

// With no row selected, the next OnList takes its opening path: it starts from the stored piece
// and compares no levels.
template <class Side>
void EquipmentUpgrade<Side>::OnShowStart() {
    // Each opening starts from the piece that the opener chose.
    for (const auto& row : EquipmentList) row->Selected = false;
    UpgradeNotice = "";
    Side::AskForList();
}

template <class Side>
void EquipmentUpgrade<Side>::OnList(const std::vector<EquipmentSlotRow>& slots) {
    // The old level must be read before FillSlotRows, which can replace the row's Meta. 0 stands
    // for no piece, so a slot that was empty gives no notice, while going from 3 to 4 does.
    const auto selected = SelectedRow(EquipmentList);
    const int32_t level_before = selected && selected->Meta ? selected->Meta->Level : 0;
    FillSlotRows(EquipmentList, slots);
    if (selected) {
        if (selected->Meta && level_before > 0 && selected->Meta->Level > level_before) {
            UpgradeNotice = Format("{0} {1}级 → {2}级", selected->Meta->Name, level_before, selected->Meta->Level);
        }
        // Selecting the same row again redraws both levels and asks for the cost that now applies.
        OnClickEquipment(*selected);
        return;
    }
    ModelName = Side::ModelName();
    OnOwnerShown();
    const MetaRow<EquipmentObject> stored = Side::Selection();
    if (!stored) return;
    // RowOfPart falls back to the first row, so a stored piece whose part has no row still opens
    // on something.
    if (const auto row = RowOfPart(EquipmentList, stored->Part)) OnClickEquipment(*row);
}

template <class Side>
void EquipmentUpgrade<Side>::OnClickEquipment(EquipmentItemViewModel& row) {
    // The row is selected even when it is empty, so a later list that brings a piece for it shows
    // that piece.
    Select(EquipmentList, row);
    if (!row.Meta) {
        // Nothing is worn there that could be raised.
        ClearPanel();
        return;
    }
    // On sides with this flag the clicked piece replaces the stored one; on the others the
    // opener's choice stays.
    if constexpr (Side::kUpgradeKeepsPart) Side::Selection() = row.Meta;
    SetMeta(row.Meta);
    NetworkFactory::Send(typename Side::NeedsRequest{{.Part = static_cast<uint8_t>(*row.Part)}});
}

template <class Side>
void EquipmentUpgrade<Side>::SetMeta(const MetaRow<EquipmentObject>& item) {
    meta_ = item;
    HasItem = true;
    Id = item->Id;
    Level = item->Level;
    Name = item->Name;
    Sprite = item->Icon;
    BaseGain.Assign(GainRows(Side::BaseGain(*item)));
    // The next level is the table row of the same part one level up: a piece at level 9 looks for
    // level 10. Null means there is none, which also turns ClickNext off.
    next_meta_ = EquipmentObject::Find(item->Part, item->Level + 1);
    HasNextLevel = next_meta_ != nullptr;
    if (!next_meta_) return;  // the next panel keeps what it showed
    NextName = next_meta_->Name;
    NextLevel = next_meta_->Level;
    NextSprite = next_meta_->Icon;
    NextBaseGain.Assign(GainRows(Side::BaseGain(*next_meta_)));
}

// Dropping both handles makes ClickCurrent, ClickNext and OpenDetail do nothing until a piece is
// set again.
template <class Side>
void EquipmentUpgrade<Side>::ClearPanel() {
    meta_ = next_meta_ = nullptr;
    HasItem = HasNextLevel = false;
    Id = Level = TargetGold = RealGold = 0;
    Name = Sprite = "";
    BaseGain.Clear();
    PropList.Clear();
}

template <class Side>
void EquipmentUpgrade<Side>::OnRequirement(const typename Side::NeedsPush& push) {
    LogDebug("real={0},target={1},props={2}", push.RealGold, push.TargetGold, push.Props.size());
    RealGold = push.RealGold;
    TargetGold = push.TargetGold;
    GoldColor = OwnedColor(push.RealGold, push.TargetGold);
    PropList.Rebuild([&] {
        for (const PropRequirementItem& prop : push.Props) {
            // A material that the prop table lacks gets no row.
            if (auto meta = MetaTable<PropObject>::ById(prop.PropTypeId)) {
                PropList.Emplace(std::move(meta), prop.RealAmount, prop.RequirementAmount);
            }
        }
    });
}

// Only the part is sent, and nothing on the screen changes here; a new level shows once OnList
// receives it.
template <class Side>
void EquipmentUpgrade<Side>::SendUpgrade(bool ten) const {
    const auto row = SelectedRow(EquipmentList);
    if (!row || !row->Meta) return;
    const auto part = static_cast<uint8_t>(row->Meta->Part);
    if (ten) {
        NetworkFactory::Send(typename Side::TenLevelsRequest{{.Part = part}});
    } else {
        NetworkFactory::Send(typename Side::UpgradeRequest{{.Part = part}});
    }
}

template <class Side>
void EquipmentUpgrade<Side>::ClickCurrent() {
    if (!meta_) return;
    视图_装备库::Show(Side::StoreTitle(*meta_), meta_, Side::Owner());
}

template <class Side>
void EquipmentUpgrade<Side>::ClickNext() {
    if (next_meta_) Side::ShowItem(next_meta_);
}

template <class Side>
void EquipmentUpgrade<Side>::OpenDetail() {
    if (!meta_) return;
    EquipmentDetail<Side>::Show(meta_);
}

// The member templates are defined in this source file, so a side links only if it is instantiated
// here. A new side needs a line here and its extern twin in the header.
template class EquipmentUpgrade<GeneralEquipment>;
template class EquipmentUpgrade<CharacterEquipment>;

}  // namespace vesk
