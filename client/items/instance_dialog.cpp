/*
 * Shows one item in a dialog, first from the tables and then with what the server adds.
 * 显示静态道具Async stores the item, resets the panel and classifies it; the pushes later fill in the
 * text, the menu and the gains. Those handlers rely on the state stored there, above all meta_,
 * Part and menu_wanted_. Choosing a menu entry or deleting the item closes the dialog.
 */
#include "client/items/instance_dialog.h"

#include "engine/core/messages.h"
#include "shared/meta/rows/equipment.h"
#include "shared/meta/rows/treasures.h"
#include "shared/protocol/messages/prompts.h"

namespace vesk {
namespace {

constexpr int kHighestTier = 6;

// The filled part of a progress bar: 30 of 120 gives 0.25. The casts matter, as integer division
// would give 0, and a top of 0 yields an empty bar instead of a division by zero.
float Share(int32_t value, int32_t top) {
    return top == 0 ? 0 : static_cast<float>(value) / static_cast<float>(top);
}

/// The first of `ranges` that is about this gain, or null.
template <class Range>
const Range* RangeOf(const std::vector<Range>& ranges, uint8_t gain_id) {
    // Ranges without a gain are passed over. The result points into the vector, so it must not
    // outlive it.
    const auto found = std::ranges::find_if(ranges, [&](const Range& r) { return r.Gain && r.Gain->Id == gain_id; });
    return found == ranges.end() ? nullptr : &*found;
}

}  // namespace

void 视图_道具实例详情::Show(const ObjectId& id, const MetaRow<PropObject>& meta, const ObjectId& animal_id,
                             bool show_menu) {
    if (!Instance) return;
    // The dialog is set up before the request goes out, so the answers find this item's state.
    // Without an id there is no instance to ask about, and only the table's data shows.
    Instance->显示静态道具Async(meta, show_menu, id, animal_id);
    if (!id.IsEmpty()) NetworkFactory::Send(request::道具_详情{.Id = id});
}

void 视图_道具实例详情::显示静态道具(const MetaRow<PropObject>& meta, bool show_menu) {
    if (Instance) Instance->显示静态道具Async(meta, show_menu);
}

void 视图_道具实例详情::显示静态道具Async(const MetaRow<PropObject>& meta, bool show_menu, const ObjectId& id,
                                          const ObjectId& animal_id) {
    if (!meta) return;
    meta_ = meta;
    menu_wanted_ = show_menu;
    // Callers that give no ids get empty ones here, which clears those of the item shown before.
    id_ = id;
    animal_id_ = animal_id;
    View->Show(/*instant=*/true);

    EquipmentName = meta->DisplayName();
    StaticContent = meta->Desc;
    DynamicContent = "";
    Sprite = meta->Icon;
    Quality = meta->Quality;
    // These gains come only by push, so the previous item's must not linger. The menu is just
    // hidden; its entries are replaced when the details arrive.
    for (auto* gains : {&SBGain, &XQGain, &RefineGain}) gains->Clear();
    ShowSBGain = ShowXQGain = ShowRefineGain = ShowMenu = Bind = false;
    处理基础属性();
    Classify();
}

void 视图_道具实例详情::处理基础属性() {
    BaseGain.Clear();
    const auto equipment = MetaTable<EquipmentObject>::ById(meta_->Id);
    if (equipment && meta_->Kind() == PropKind::普通装备) {
        // An empty animal id means the character, for whom the same piece has its own list of
        // gains.
        for (const auto& [id, value] : animal_id_.IsEmpty() ? equipment->PlayerBaseGain : equipment->AnimalBaseGain) {
            if (const auto gain = MetaTable<GainObject>::ById(id)) BaseGain.Emplace(*gain, value);
        }
    }
    ShowBaseGain = !BaseGain.empty();
}

void 视图_道具实例详情::Classify() {
    // Generic, so that one body serves the rows of both treasure tables.
    const auto by_tier = [this](const auto& treasure) {
        if (!treasure) return;
        Part = treasure->Part;
        if (treasure->Level >= 1 && treasure->Level <= kHighestTier) Category = treasure->DisplayName();
    };
    // Only the treasure branches set a part, so it is reset first; for other kinds it stays Nil
    // and ShowPart is off.
    Part = EquipmentPartTypeCode::Nil;
    const PropKind kind = meta_->Kind();
    if (kind == PropKind::神兵) {
        by_tier(MetaTable<SBObject>::ById(meta_->Id));
    } else if (kind == PropKind::仙器) {
        by_tier(MetaTable<XQObject>::ById(meta_->Id));
    } else if (kind == PropKind::普通武器) {
        Category = meta_->FunctionTypeName;
    } else {
        // 物品 doubles as the mark for a plain item: a prop without a category falls back to it, and
        // ShowEquipment is then false.
        Category = meta_->Category1.empty() ? "物品" : meta_->Category1;
    }
    ShowEquipment = Category != "物品";
    ShowPart = Part != EquipmentPartTypeCode::Nil;
}

void 视图_道具实例详情::On道具_实例_详情(const push::道具_实例_详情& push) {
    DynamicContent = push.DynamicContent;
    Bind = push.Bind;
    LogDebug("***Instance.Bind={0}", Bind);
    MenuItems.Rebuild([&] {
        for (const std::string& text : push.Menu) {
            PropMenuItem& item = *MenuItems.Emplace();
            item.MenuCode = text;
            item.ClickCommand = [this, &item] { OnClickMenu(item); };
        }
    });
    // Both sides must agree: the opener wanted a menu and the server sent at least one entry.
    ShowMenu = menu_wanted_ && !MenuItems.empty();
}

void 视图_道具实例详情::On神兵_实例增益(const push::神兵_实例增益& push) {
    if (!meta_) LogError("meta is null");
    const auto weapon = meta_ ? MetaTable<SBObject>::ById(meta_->Id) : nullptr;
    SBGain.Clear();
    for (const auto& [id, value] : push.Gains) {
        const auto gain = KnownGain(id);
        // Without a weapon row every gain is skipped, so the list ends empty and its section stays
        // hidden.
        if (!gain || !weapon) continue;
        const GainRange* range = RangeOf(weapon->GainRanges, id);
        // A gain with no range shows a full bar; with one, 50 of a maximum of 200 fills a quarter.
        SBGain.Emplace(*gain, value)->SetProgress(range ? Share(value, range->Max) : 1);
    }
    ShowSBGain = !SBGain.empty();
    ListRefinedGains(push.RefineGains);
    OfferMenuToGuide();
}

void 视图_道具实例详情::On仙器_实例增益(const push::仙器_实例增益& push) {
    XQGain.Assign(GainRows(push.Gains));
    for (const auto& row : XQGain) row->SetProgress(1);  // an artifact's own gains don't vary
    ShowXQGain = !XQGain.empty();
    ListRefinedGains(push.RefineGains);
    OfferMenuToGuide();
}

// Refine ranges are found by Part, so Classify must have run for this item. A gain needs both a
// known name and a range to be listed, and its bar is measured against HighMax: 45 of 60 fills
// 0.75.
void 视图_道具实例详情::ListRefinedGains(const std::vector<IntItem>& gains) {
    const auto refining = MetaTable<RefineAttributeObject>::First([&](const auto& row) { return row.Part == *Part; });
    RefineGain.Clear();
    for (const auto& [id, value] : gains) {
        const auto gain = KnownGain(id);
        const RefineRange* range = refining ? RangeOf(refining->RefineRanges, id) : nullptr;
        if (gain && range) RefineGain.Emplace(*gain, value)->SetProgress(Share(value, range->HighMax));
    }
    ShowRefineGain = !RefineGain.empty();
}

// Searches the entries that the detail push built, and calls the guide only if one matches its
// current text. IndexOf can be dereferenced because the item was just found in the same list.
void 视图_道具实例详情::OfferMenuToGuide() {
    const auto item = MenuItems.Find([](const auto& each) { return each.MenuCode == *GuideManager::RelatedInfo; });
    if (item && GuideManager::Instance)
        GuideManager::Instance->On新手指引_Callback(MenuArea, *MenuItems.IndexOf(*item), item);
}

void 视图_道具实例详情::OnClickMenu(const PropMenuItem& item) {
    // Sent for every choice, including 卸下 and items without an id, so a listening picker closes in
    // each case.
    Messages::Send(ItemMenuChosenMessage());
    if (item.MenuCode == "卸下") {
        // Taking off is left to the screen that set the action, and no request is sent from here.
        // The check matters because calling an empty std::function throws.
        if (卸下Action) 卸下Action(Part);
    } else if (!id_.IsEmpty()) {
        request::道具_菜单调用 chosen{.PropId = id_, .Entry = Value(item.MenuCode)};
        // The general is named only when there is one.
        if (!animal_id_.IsEmpty()) {
            LogDebug("_animalId is {0}", animal_id_);
            chosen.AnimalId = animal_id_;
        }
        NetworkFactory::Send(chosen);
    }
    View->Hide(/*instant=*/true);
}

// Without an id nothing is sent, but the dialog still closes.
void 视图_道具实例详情::OnDeleteProp() {
    if (!id_.IsEmpty()) NetworkFactory::Send(request::道具_删除{.Id = id_});
    View->Hide(/*instant=*/true);
}

}  // namespace vesk
