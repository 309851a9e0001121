#pragma once

#include "client/ui/screen.h"
#include "shared/meta/rows/equipment.h"
#include "shared/meta/rows/items.h"

namespace vesk {

/// Describes a kind of item and where to get it, or a piece of plain equipment and what it gives.
class 视图_道具静态详情 final : public BaseViewModel<视图_道具静态详情> {
public:
    struct GainItemViewModel : Bindable {
        Property<std::string> Name{this, "Name"};
        Property<int32_t> GainValue{this, "GainValue"};
    };
    struct PropFromItemViewModel : Bindable {
        MetaRow<PropObject> PropMeta;
        Property<PropFromCode> FromCode{this, "FromCode"};
        Property<std::string> Sprite{this, "Sprite"};
        Command ClickCommand{this, "ClickCommand"};
    };

    Property<std::string> PropName{this, "PropName"}, PropDesc{this, "PropDesc"}, Sprite{this, "Sprite"};
    Property<QualityTypeCode> Quality{this, "Quality"};
    Property<std::string> Category{this, "Category", "物品"};
    Property<bool> ShowEquipment{this, "ShowEquipment"}, ShowFromList{this, "ShowFromList"};
    ObservableList<GainItemViewModel> BaseGain{this, "BaseGain"};
    ObservableList<PropFromItemViewModel> FromItemList{this, "FromItemList"};
    /// The dialog is never about an owned item, so these name none and the layout offers neither.
    Action UseProp{this, "UseProp", [this] { SendPropAction(1); }};
    Action DeleteProp{this, "DeleteProp", [this] { SendPropAction(11); }};

    // Without a row, each does nothing.
    static void Show(const MetaRow<PropObject>& meta);
    static void ShowByPropType(int32_t prop_type) { Show(MetaTable<PropObject>::ById(prop_type)); }
    static void ShowAnimalEquipment(const MetaRow<EquipmentObject>& meta);
    static void ShowPlayerEquipment(const MetaRow<EquipmentObject>& meta);

private:
    void ShowAsync(const MetaRow<PropObject>& meta);
    void Display(const EquipmentObject& meta, const std::vector<IntItem>& gains);
    void Open(const std::string& name, const auto& meta);
    void OnClickFromItem(const PropFromItemViewModel& entry);
    void SendPropAction(uint8_t action);
};

}  // namespace vesk
