#pragma once

#include "client/items/instance_dialog.h"
#include "client/items/rows/prop_row.h"
#include "client/ui/screen.h"
#include "shared/codes/character_codes.h"
#include "shared/protocol/messages/general_bag.h"

namespace vesk {

/// The items of the bag that fit one purpose of a general, or of the character: those of one name, or the divine
/// weapons or artifacts of one part. The server picks them; a tap hands one to the item dialog, whose menu uses it.
class 视图_武将背包 final : public BaseViewModel<视图_武将背包> {
public:
    struct ItemViewModel : PropItemViewModel {
        ItemViewModel(const ObjectId& id, MetaRow<PropObject> meta, int32_t amount);

        const ObjectId Id;
        Property<bool> ShowAmount{this, "ShowAmount"};
        /// The tier of a divine weapon or an artifact.
        Property<std::string> Label{this, "Label"};
        Property<bool> ShowSBLabel{this, "ShowSBLabel"}, ShowXQLabel{this, "ShowXQLabel"};
        Property<bool> Bind{this, "Bind"};
    };

    /// Rich text from the opener.
    Property<std::string> Title1{this, "Title1"}, Title2{this, "Title2"};
    Property<AnimalInventoryPageTab> PageTab{this, "PageTab"};
    ObservableList<ItemViewModel> ViewModelList{this, "ViewModelList"};
    /// Empty for the character.
    ObjectId AnimalId;

    Action ClickPageTab{this, "ClickPageTab", [this](const std::string& name) {
                            PageTab = ParseEnum<AnimalInventoryPageTab>(name).value_or(AnimalInventoryPageTab::全部);
                        }};

    /// The items named `prop_name`.
    static void Show(const std::string& title1, const std::string& title2, const std::string& prop_name,
                     const ObjectId& animal_id);
    /// The divine weapons or artifacts of one part.
    static void Show(const std::string& title1, const std::string& title2, EquipmentTypeCode type,
                     EquipmentPartTypeCode part, const ObjectId& animal_id);

private:
    void OnShowStart() override;
    void On武将_背包_列表(const push::武将_背包_列表& push);
    void 道具_更新(const push::道具_更新& push);
    void 道具_删除(const push::道具_删除& push);
    void AddItem(const BagItemRow& item);
    void Open(const std::string& title1, const std::string& title2, const ObjectId& animal_id);
    void OnClickItem(const ItemViewModel& row) const;

    std::string prop_name_;
    EquipmentTypeCode equipment_type_{};
    EquipmentPartTypeCode part_{};

    PushHandler list_{this, &视图_武将背包::On武将_背包_列表};
    PushHandler updated_{this, &视图_武将背包::道具_更新};
    PushHandler removed_{this, &视图_武将背包::道具_删除};
    // The item dialog has used the item: the picker has done its job.
    MessageHandler<ItemMenuChosenMessage> chosen_{this, [this](const ItemMenuChosenMessage&) {
                                                      if (View) View->Hide(/*instant=*/true);
                                                  }};
};

}  // namespace vesk
