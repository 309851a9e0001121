/*
 * Runs an upgrade from selection to request. A list push fills the rows and selects one, which
 * empties the slots and, below the cap, asks for the needs; the needs push brings the costs and
 * the candidates. Picks then go to the slot last clicked, held in slot_, and submitting checks
 * slots and stones before SendUpgrade. The two screens at the end supply the request, the number
 * of slots needed and any state of their own.
 */
#include "client/screens/generals/equipment/treasure_upgrade.h"

#include "client/items/static_dialog.h"
#include "client/ui/notices/toast.h"

namespace vesk {

template <class Self, class Kind>
void TreasureUpgradeScreen<Self, Kind>::OnStart() {
    // Reads target_ at the click, so this command, set once, follows later selections.
    ClickTargetCommand = [this] { 视图_道具静态详情::Show(target_); };
    ClickBTCommand = [] { 视图_道具静态详情::ShowByPropType(ToNumber(PropType::补天神石)); };
    ClickPriceCommand = [] { 视图_道具静态详情::ShowByPropType(ToNumber(PropType::银币)); };
}

template <class Self, class Kind>
void TreasureUpgradeScreen<Self, Kind>::OnList(const std::vector<TreasureEntryRow>& entries, const ObjectId& selected) {
    FillTreasureList(*this, entries, selected);
}

template <class Self, class Kind>
void TreasureUpgradeScreen<Self, Kind>::OnClickSelectItem(ItemViewModel& row) {
    MarkSelected(EquipmentList, row);
    selected_ = std::static_pointer_cast<ItemViewModel>(row.shared_from_this());
    // The panel shows the piece that is selected, capped or not.
    Sprite0 = row.Meta->Icon;
    Label0 = row.Label;
    Lock0 = row.Bind;
    // Id and type are captured by value, so the command doesn't depend on the row staying alive.
    ClickCommand0 = [id = *row.Id, type = row.Meta->PropTypeId] { OpenTreasureDialog(id, type); };
    // What was chosen for the last piece must not be submitted for this one.
    ForgetCandidates();
    // With MaxLevel at 5, a piece of level 5 stops here and no needs are requested, while one of
    // level 4 goes on.
    FullLevel = row.Meta->Level >= MaxLevel;
    if (FullLevel) return;
    NetworkFactory::Send(typename Kind::NeedsRequest{.Id = row.Id});
    const auto next = NextLevelOf(*row.Meta);
    HasTarget = next != nullptr;
    if (!next) return;
    target_ = MetaTable<PropObject>::ById(next->PropTypeId);
    SpriteTarget = next->Icon;
    LabelTarget = next->DisplayName();
}

// Resetting the slot pointers is what blocks submission, since OnSubmitCommand tests them and not
// the SlotReady flags. The hook comes last and lets a screen clear slot state that this template
// doesn't hold.
template <class Self, class Kind>
void TreasureUpgradeScreen<Self, Kind>::ForgetCandidates() {
    SlotReady1 = false;
    SlotReady2 = false;
    Lock1 = false;
    slot1_.reset();
    slot2_.reset();
    for (const auto& candidate : CandidateList) {
        candidate->Selected = false;
        candidate->TargetSlotId = 0;
    }
    OnCandidatesForgotten();
}

template <class Self, class Kind>
void TreasureUpgradeScreen<Self, Kind>::OnNeeds(const typename Kind::NeedsPush& push) {
    Price = push.Price;
    BTNeedAmount = push.BTNeedAmount;
    BTHasAmount = push.BTHasAmount;
    // Owning 3 of 5 gives "3/5" in red; 5 of 5 is already green, as the comparison is strict.
    BTStr = Format("{0}/{1}", push.BTHasAmount, push.BTNeedAmount);
    BTColor = push.BTHasAmount < push.BTNeedAmount ? kShort : kEnough;
    CandidateList.Rebuild([&] {
        for (const TreasureEntryRow& entry : push.Candidates) {
            const auto meta = MetaTable<T>::ById(entry.PropTypeId);
            if (!meta) continue;
            const auto row = CandidateList.Emplace(entry.Id, meta);
            row->Bind = entry.Bind;
            row->ClickCommand = [id = entry.Id, type = entry.PropTypeId] { OpenTreasureDialog(id, type); };
            row->SelectCommand = [this, &row = *row] { OnSelectCandidate(row); };
        }
    });
}

template <class Self, class Kind>
void TreasureUpgradeScreen<Self, Kind>::OnClickCommand1() {
    slot_ = 1;
    ShowBelowEquip = true;
}

template <class Self, class Kind>
void TreasureUpgradeScreen<Self, Kind>::OnClickCommand2() {
    slot_ = 2;
    ShowBelowEquip = true;
}

// Puts a candidate into the slot last opened. One that already fills a slot is ignored, so the
// same piece can't be consumed twice.
template <class Self, class Kind>
void TreasureUpgradeScreen<Self, Kind>::OnSelectCandidate(CandidateItemViewModel& row) {
    if (row.Selected) return;
    // Frees only the slot being filled: with A in slot 1 and B in slot 2, picking C for slot 2
    // clears B and leaves A marked. This must run before the new row is marked, or it would clear
    // that row too.
    for (const auto& candidate : CandidateList) {
        if (candidate->TargetSlotId == slot_ || !candidate->Selected) {
            candidate->TargetSlotId = 0;
            candidate->Selected = false;
        }
    }
    row.Selected = true;
    row.TargetSlotId = slot_;
    ShowBelowEquip = false;
    auto held = std::static_pointer_cast<CandidateItemViewModel>(row.shared_from_this());
    if (slot_ == 1) {
        Sprite1 = row.Meta->Icon;
        Label1 = row.Label;
        Lock1 = row.Bind;
        SlotReady1 = true;
        slot1_ = std::move(held);
    } else {
        Sprite2 = row.Meta->Icon;
        Label2 = row.Label;
        SlotReady2 = true;
        slot2_ = std::move(held);
    }
    // Slot 2 has no bound flag in this template, so a screen that shows one sets it through this
    // hook.
    OnSlotFilled(slot_, row);
}

// The first failed check shows its message and ends the attempt, so a missing candidate is
// reported before missing stones.
template <class Self, class Kind>
void TreasureUpgradeScreen<Self, Kind>::OnSubmitCommand() {
    if (!slot1_ || (NeedsBothSlots() && !slot2_)) return 视图_冒泡消息::ShowMessage("还不具备升级条件");
    if (BTHasAmount < BTNeedAmount) return 视图_冒泡消息::ShowMessage("补天数量不足");
    if (!selected_) return;
    SendUpgrade(*selected_);
}

template class TreasureUpgradeScreen<视图_神兵升级, DivineWeaponUpgrade>;
template class TreasureUpgradeScreen<视图_仙器升阶, ArtifactAscent>;

void 视图_神兵升级::On道具_获取可升级神兵列表(const push::道具_获取可升级神兵列表& push) {
    LuckAmount = push.LuckAmount;
    OnList(push.Items, push.SelectedId);
}

void 视图_神兵升级::SendUpgrade(const ItemViewModel& piece) {
    // Slot 1 can be dereferenced because OnSubmitCommand has already refused an empty one.
    NetworkFactory::Send(request::神兵_升级{.Id = piece.Id,
                                            .CandidateId = Candidate(1)->Id,
                                            .UseLuckProp = UseLuckProp,
                                            .UseSuperLuckProp = UseSuperLuckProp});
}

void 视图_仙器升阶::On道具_获取可升级仙器列表(const push::道具_获取可升级仙器列表& push) {
    OnList(push.Items, push.SelectedId);
}

void 视图_仙器升阶::OnSlotFilled(uint8_t slot, const CandidateItemViewModel& row) {
    if (slot == 2) Lock2 = row.Bind;
}

void 视图_仙器升阶::SendUpgrade(const ItemViewModel& piece) {
    // Both slots are filled here, since NeedsBothSlots returns true for this screen.
    NetworkFactory::Send(
        request::仙器_升阶{.Id = piece.Id, .CandidateId1 = Candidate(1)->Id, .CandidateId2 = Candidate(2)->Id});
}

}  // namespace vesk
