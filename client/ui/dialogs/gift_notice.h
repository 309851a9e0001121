#pragma once

#include "client/ui/screen.h"
#include "shared/protocol/messages/prompts.h"

namespace vesk {

/// The gift notice: what the player has just received. Lines under one title gather until it is closed.
class 视图_礼物提示框 final : public BaseViewModel<视图_礼物提示框> {
public:
    struct ItemViewModel : Bindable {
        Property<std::string> Content{this, "Content"};
    };

    Property<std::string> Title{this, "Title"};
    ObservableList<ItemViewModel> ItemList{this, "ItemList"};
    Action Accept{this, "Accept", [this] { View->Hide(/*instant=*/true); }};

    void Show(const std::string& title, const std::string& message);

private:
    void OnHideStart() override { ItemList.Clear(); }
    void OnHideFinished() override { ItemList.Clear(); }
    void On礼物提示框(const push::礼物提示框& push) { Show(push.Title, push.Line); }

    PushHandler line_{this, &视图_礼物提示框::On礼物提示框};
};

}  // namespace vesk
