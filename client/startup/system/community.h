#pragma once

#include "client/ui/screen.h"
#include "shared/protocol/messages/system.h"

namespace vesk {

/// The activities that the game runs in the platform's community.
class 视图_TapTap活动 final : public BaseViewModel<视图_TapTap活动> {
public:
    struct ItemViewModel : Bindable {
        int32_t Id = 0;
        Property<std::string> Title{this, "Title"};
        Property<std::string> Sprite{this, "Sprite"};
        Property<int32_t> LikeAmount{this, "LikeAmount"};
        Command ClickCommand{this, "ClickCommand"};
    };

    ObservableList<ItemViewModel> ItemList{this, "ItemList"};
    /// Until the first list has come.
    Property<bool> Waiting{this, "Waiting", true};

private:
    void OnShowStart() override { NetworkFactory::Send(request::活动_Tap_List{}); }
    void On活动_Tap_List(const push::活动_Tap_List& push);
    static void OnClickItem(const ItemViewModel& item);

    PushHandler list_{this, &视图_TapTap活动::On活动_Tap_List};
};

}  // namespace vesk
