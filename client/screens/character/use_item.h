#pragma once

#include "client/ui/screen.h"
#include "shared/meta/rows/items.h"
#include "shared/protocol/messages/character.h"
#include "shared/protocol/messages/items.h"

namespace vesk {

/// Lists the character's stacks of one kind, such as experience pills, and uses the one that the player taps.
class 视图_角色使用道具 final : public BaseViewModel<视图_角色使用道具> {
public:
    struct ItemViewModel : Bindable {
        /// None where the table lacks the kind.
        MetaRow<PropObject> Meta;
        ObjectId Id;
        Property<int32_t> Amount{this, "Amount"};
        Property<std::string> Sprite{this, "Sprite"}, Name{this, "Name"};
        Property<QualityTypeCode> Quality{this, "Quality"};
        Command ClickCommand{this, "ClickCommand"};
    };

    Property<std::string> PropName{this, "PropName"};
    ObservableList<ItemViewModel> ViewModelList{this, "ViewModelList"};

    /// Without a row for the kind it does nothing.
    static void Show(int32_t prop_type_id);
    static void OnClickItem(const ItemViewModel& item);

private:
    void 道具_角色使用道具列表(const push::道具_角色使用道具列表& push);
    void 道具_更新(const push::道具_更新& push);
    void 道具_删除(const push::道具_删除& push);

    PushHandler list_{this, &视图_角色使用道具::道具_角色使用道具列表};
    PushHandler update_{this, &视图_角色使用道具::道具_更新};
    PushHandler delete_{this, &视图_角色使用道具::道具_删除};
};

}  // namespace vesk
