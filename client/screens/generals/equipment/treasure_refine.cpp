/*
 * Drives the refining exchange in three steps: the list push fills the rows and picks one, picking
 * a row with a next level asks for its needs, and the needs push fills the gains, the material
 * count and its colors. No gain is computed here; both gain lists are copied from the push. The
 * picked row kept in selected_ supplies the id that the refine and save actions send.
 */
#include "client/screens/generals/equipment/treasure_refine.h"

#include "client/items/static_dialog.h"

namespace vesk {

template <class Self, class Kind>
void TreasureRefineScreen<Self, Kind>::OnStart() {
    ClickPropMeta2 = [] { 视图_道具静态详情::Show(MetaTable<PropObject>::ByName("高级九彩云龙珠")); };
}

template <class Self, class Kind>
void TreasureRefineScreen<Self, Kind>::OnList(const typename Kind::ListPush& push) {
    LuckAmount = push.LuckAmount;
    FillTreasureList(*this, push.Items, push.SelectedId);
}

template <class Self, class Kind>
void TreasureRefineScreen<Self, Kind>::OnClickSelectItem(ItemViewModel& row) {
    MarkSelected(EquipmentList, row);
    // Shared ownership keeps the row alive after the list is rebuilt, so the refine and save
    // actions still have an id.
    selected_ = std::static_pointer_cast<ItemViewModel>(row.shared_from_this());
    Sprite0 = row.Meta->Icon;
    Label0 = row.Label;
    ClickCommand0 = [id = *row.Id, type = row.Meta->PropTypeId] { OpenTreasureDialog(id, type); };
    const auto next = NextLevelOf(*row.Meta);
    HasTarget = next != nullptr;
    if (!next) {
        // Nothing will be asked for this piece: what the last one showed must not stand for it.
        target_.reset();
        SpriteTarget = "";
        LabelTarget = "";
        CanRefine = false;
        HasUnsaved = false;
        RefineGain.Clear();
        UnsavedGain.Clear();
        return;
    }
    target_ = MetaTable<PropObject>::ById(next->PropTypeId);
    SpriteTarget = next->Icon;
    LabelTarget = next->DisplayName();
    NetworkFactory::Send(typename Kind::NeedsRequest{.Id = row.Id});
}

template <class Self, class Kind>
void TreasureRefineScreen<Self, Kind>::OnNeeds(const typename Kind::NeedsPush& push) {
    CanRefine = push.CanRefine;
    FillGains(RefineGain, push.RefineGain);
    FillGains(UnsavedGain, push.UnsavedGain);
    HasUnsaved = !push.UnsavedGain.empty();
    RealAmount1 = push.MaterialAmount;
    // Owning exactly the cost is enough: at costs of 10 and 20, 15 owned shows green for advanced
    // and red for super.
    TextColor1 = push.MaterialAmount < 高级炼化消耗 ? kShort : kEnough;
    TextColor2 = push.MaterialAmount < 超级炼化消耗 ? kShort : kEnough;
}

template <class Self, class Kind>
void TreasureRefineScreen<Self, Kind>::FillGains(ObservableList<GainItemViewModel>& list,
                                                 const std::vector<IntItem>& gains) {
    list.Rebuild([&] {
        for (const IntItem& gain : gains) {
            const auto meta = MetaTable<GainObject>::ById(gain.Id);
            if (!meta) {
                LogError("炼化属性不存在 {0}", static_cast<int32_t>(gain.Id));
                continue;
            }
            const auto row = list.Emplace();
            row->Name = meta->Name;
            row->GainValue = meta->ToPanelString(gain.V);
        }
    });
}

// The member templates are defined in this source file, so each screen needs its explicit
// instantiation here to link.
template class TreasureRefineScreen<视图_神兵炼化, DivineWeaponRefine>;
template class TreasureRefineScreen<视图_仙器炼化, ArtifactRefine>;

}  // namespace vesk
