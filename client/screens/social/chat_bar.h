#pragma once

#include <deque>

#include "client/ui/screen.h"
#include "shared/codes/codes.h"
#include "shared/model/value_types.h"

namespace vesk {

/// The chat bar over the world: the last few lines, let in slowly enough to be read, and the microphone.
class 视图_聊天面板 final : public BaseViewModel<视图_聊天面板> {
public:
    struct ItemViewModel : Bindable {
        Property<ObjectId> Id{this, "Id"};
        Property<std::string> PlayerName{this, "PlayerName"};
        /// Rich text. It starts with a gap, in which the layout draws the channel's tag.
        Property<std::string> Content{this, "Content"};
        Property<ChatChannelTypeCode> ChatChannel{this, "ChatChannel"};
        Property<bool> FromSystem{this, "FromSystem"};
        Property<bool> FromWorld{this, "FromWorld"};
        Command ClickCommand{this, "ClickCommand"};
    };

    static constexpr size_t kLinesShown = 5;
    static constexpr float kSecondsBetweenLines = 0.5f;

    ObservableList<ItemViewModel> ViewModelList{this, "ViewModelList"};
    ScrollArea ScrollRect{this, "ScrollRect"};
    Property<bool> EnableWechat{this, "EnableWechat"};
    Button Microphone{this, "Microphone"};
    Action OnClickChatPanel{this, "OnClickChatPanel", &视图_聊天面板::OpenChat};

    void PushToCache(ChatChannelTypeCode channel, const ObjectId& id, const std::string& name, const std::string& text);

private:
    void OnStart() override;
    Routine ReleaseLines();
    Routine AddToBarList(std::shared_ptr<ItemViewModel> line);
    void OnClickItem(const ItemViewModel& line);
    void OpenChat();

    std::deque<std::shared_ptr<ItemViewModel>> bar_cache_;
};

}  // namespace vesk
