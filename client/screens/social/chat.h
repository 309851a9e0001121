#pragma once

#include "client/screens/social/bell.h"
#include "client/ui/screen.h"
#include "shared/codes/codes.h"
#include "shared/model/value_types.h"
#include "shared/protocol/messages/chat.h"

namespace vesk {

/// The chat: four tabs of lines, and a field to speak in. What the player says shows when the server sends it back.
class 视图_聊天频道 final : public BaseViewModel<视图_聊天频道> {
public:
    struct Line {
        ChatChannelTypeCode channel;
        ObjectId sender;
        std::string name;
        uint8_t character_id;
        std::string text;
        std::string link = {};
    };

    struct ItemViewModel : Bindable {
        explicit ItemViewModel(const Line& line);

        Property<std::string> Sprite{this, "Sprite"};
        Property<ChatChannelTypeCode> ChannelType{this, "ChannelType"};
        Property<ObjectId> Id{this, "Id"};
        Property<std::string> PlayerName{this, "PlayerName"};
        /// Rich text on the system channel, and plain on the others.
        Property<std::string> Content{this, "Content"};
        std::string LinkStr;
        Property<bool> HasLink{this, "HasLink"};
        Property<bool> FromSystem{this, "FromSystem"};
        Property<bool> FromWorld{this, "FromWorld"};
        Command ClickIconCommand{this, "ClickIconCommand"};
        Command ClickLinkCommand{this, "ClickLinkCommand"};
        Command ClickCopyCommand{this, "ClickCopyCommand"};
    };

    using Lines = ObservableList<ItemViewModel>;

    struct ChannelViewModel : Bindable {
        ChannelViewModel(ChatChannelTypeCode type, Lines& lines, ScrollArea& area)
            : ChannelType(this, "ChannelType", type), MessageList(lines), ScrollRect(area) {}

        Property<ChatChannelTypeCode> ChannelType;
        Property<std::string> ChannelName{this, "ChannelName", EnumName(*ChannelType)};
        Property<bool> Selected{this, "Selected"};
        Command ClickCommand{this, "ClickCommand"};
        Lines& MessageList;
        ScrollArea& ScrollRect;

    private:
        Borrowed messages_{this, "MessageList", MessageList};
        Borrowed scroll_{this, "ScrollRect", ScrollRect};
    };
    using Channel = const std::shared_ptr<ChannelViewModel>;

    static constexpr size_t kLinesInATab = 50;

    Lines 当前消息列表{this, "当前消息列表"};
    Lines 世界消息列表{this, "世界消息列表"};
    Lines 系统消息列表{this, "系统消息列表"};
    Lines 综合消息列表{this, "综合消息列表"};
    ScrollArea 当前滚动区{this, "当前滚动区"};
    ScrollArea 世界滚动区{this, "世界滚动区"};
    ScrollArea 系统滚动区{this, "系统滚动区"};
    ScrollArea 综合滚动区{this, "综合滚动区"};
    Channel 当前频道 = std::make_shared<ChannelViewModel>(ChatChannelTypeCode::当前, 当前消息列表, 当前滚动区);
    Channel 世界频道 = std::make_shared<ChannelViewModel>(ChatChannelTypeCode::世界, 世界消息列表, 世界滚动区);
    Channel 系统频道 = std::make_shared<ChannelViewModel>(ChatChannelTypeCode::系统, 系统消息列表, 系统滚动区);
    Channel 综合频道 = std::make_shared<ChannelViewModel>(ChatChannelTypeCode::综合, 综合消息列表, 综合滚动区);
    ObservableList<ChannelViewModel> ChannelViewModelList{this, "ChannelViewModelList"};
    Property<ChatChannelTypeCode> ActiveChannel{this, "ActiveChannel"};
    /// On the combined tab, which chooses the channels that it copies.
    Property<bool> ShowFilters{this, "ShowFilters"};

    /// Whether a new line scrolls the active tab to its end.
    Property<bool> AutoDown{this, "AutoDown"};
    Action ClickAutoDownCommand{this, "ClickAutoDownCommand", &视图_聊天频道::OnClickAutoDown};
    Action 开始拖动{this, "开始拖动", [this] { AutoDown = false; }};

    // Which channels are copied to the combined tab. The last two have no lines yet.
    Property<bool> 显示世界频道{this, "显示世界频道", true};
    Property<bool> 显示当前频道{this, "显示当前频道", true};
    Property<bool> 显示跨服频道{this, "显示跨服频道", true};
    Property<bool> 显示帮派频道{this, "显示帮派频道", true};

    Property<std::string> InputField{this, "InputField"};
    Action SendMessage{this, "SendMessage", &视图_聊天频道::Send};
    Action 打开千里传音{this, "打开千里传音", [] { 视图_铃铛发送界面::Open(); }};
    Action PressReturn{this, "PressReturn", [this] {
                           if (!InputField->empty()) Send();
                       }};

    /// The text is rich: what a player wrote goes into it through `Literal`.
    static void 插入系统消息(const std::string& text);
    /// Does nothing for a channel that has no tab.
    void SwitchChannel(ChatChannelTypeCode channel);

private:
    void OnStart() override;
    void OnShowStart() override { AutoDown = true; }

    void 频道_广播当前消息(const push::频道_广播当前消息& push);
    void 频道_广播世界消息(const push::频道_广播世界消息& push);
    void 频道_广播系统消息(const push::频道_广播系统消息& push) { 插入系统消息(push.Text); }
    void On频道_发送缓存(const push::频道_发送缓存& push);
    void AddWorldLine(const Line& line);
    void AddMessage(ChannelViewModel& tab, const Line& line);

    void OnClickChannel(ChannelViewModel& tab);
    void OnClickAutoDown();
    void Send();
    std::shared_ptr<ChannelViewModel> TabOf(ChatChannelTypeCode channel) const;
    Routine ScrollDown();

    PushHandler nearby_{this, &视图_聊天频道::频道_广播当前消息};
    PushHandler world_{this, &视图_聊天频道::频道_广播世界消息};
    PushHandler system_{this, &视图_聊天频道::频道_广播系统消息};
    PushHandler cached_{this, &视图_聊天频道::On频道_发送缓存};
};

/// Sends a line, unless it is empty, which the player is told.
bool SendChatLine(ChatChannelTypeCode channel, const std::string& text);

}  // namespace vesk
