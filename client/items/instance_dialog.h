#pragma once

#include "client/items/rows/gain_row.h"
#include "client/ui/guide/guide_manager.h"
#include "shared/meta/rows/items.h"
#include "shared/protocol/messages/items.h"

namespace vesk {

/// The player has chosen from an item's menu. An item picker that opened the dialog hides on this.
struct ItemMenuChosenMessage {};

/// Describes an item that someone owns, with the actions that the server allows on it.
class 视图_道具实例详情 final : public BaseViewModel<视图_道具实例详情> {
public:
    struct PropMenuItem : Bindable, GuideManager::IGuideTarget {
        /// The action's text, as the server sent it.
        Property<std::string> MenuCode{this, "MenuCode"};
        Command ClickCommand{this, "ClickCommand"};
        Button MenuButton{this, "MenuButton"};

        Button& Rect() override { return MenuButton; }
    };

    Property<std::string> EquipmentName{this, "EquipmentName"}, Sprite{this, "Sprite"};
    Property<QualityTypeCode> Quality{this, "Quality"};
    /// The table's words about the kind, and the server's about this one.
    Property<std::string> StaticContent{this, "StaticContent"}, DynamicContent{this, "DynamicContent"};
    Property<std::string> Category{this, "Category", "物品"};
    Property<EquipmentPartTypeCode> Part{this, "Part", EquipmentPartTypeCode::Nil};
    /// Whether the item is worn in a place, which its tag names.
    Property<bool> ShowPart{this, "ShowPart"};
    Property<bool> ShowEquipment{this, "ShowEquipment"}, Bind{this, "Bind"};

    ObservableList<GainItemViewModel> BaseGain{this, "BaseGain"}, RefineGain{this, "RefineGain"};
    ObservableList<GainItemViewModel> SBGain{this, "SBGain"}, XQGain{this, "XQGain"};
    Property<bool> ShowBaseGain{this, "ShowBaseGain"}, ShowRefineGain{this, "ShowRefineGain"};
    Property<bool> ShowSBGain{this, "ShowSBGain"}, ShowXQGain{this, "ShowXQGain"};

    ObservableList<PropMenuItem> MenuItems{this, "MenuItems"};
    ScrollArea MenuArea{this, "MenuArea"};
    Property<bool> ShowMenu{this, "ShowMenu"}, ShowDrop{this, "ShowDrop"};
    Action DeleteProp{this, "DeleteProp", &视图_道具实例详情::OnDeleteProp};
    /// What "卸下" does. The screen that shows a worn item sets it.
    std::function<void(EquipmentPartTypeCode)> 卸下Action;

    /// Shows an item and asks the server about it. `animal_id` is the general that it would be used on, if any.
    static void Show(const ObjectId& id, const MetaRow<PropObject>& meta, const ObjectId& animal_id, bool show_menu);
    /// Shows a worn item, about which the caller asks the server itself.
    static void 显示静态道具(const MetaRow<PropObject>& meta, bool show_menu);
    /// Behind both. Without a row it does nothing.
    void 显示静态道具Async(const MetaRow<PropObject>& meta, bool show_menu, const ObjectId& id = {},
                           const ObjectId& animal_id = {});

private:
    void 处理基础属性();
    void Classify();
    void On道具_实例_详情(const push::道具_实例_详情& push);
    void On神兵_实例增益(const push::神兵_实例增益& push);
    void On仙器_实例增益(const push::仙器_实例增益& push);
    void ListRefinedGains(const std::vector<IntItem>& gains);
    void OfferMenuToGuide();
    void OnClickMenu(const PropMenuItem& item);
    void OnDeleteProp();

    MetaRow<PropObject> meta_;
    ObjectId id_, animal_id_;
    bool menu_wanted_ = false;

    PushHandler detail_{this, &视图_道具实例详情::On道具_实例_详情};
    PushHandler weapon_gains_{this, &视图_道具实例详情::On神兵_实例增益};
    PushHandler artifact_gains_{this, &视图_道具实例详情::On仙器_实例增益};
};

}  // namespace vesk
