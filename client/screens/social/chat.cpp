/*
 * Sorts chat lines into tabs and sends what the player types. A push becomes a `Line`, which
 * `AddMessage` puts into its channel's tab and, if the filter allows, into the combined one;
 * `QueueOnBar` hands it to the chat bar. `OnClickChannel` sets `ActiveChannel`, which both sending
 * and scrolling go by.
 */
#include "client/screens/social/chat.h"

#include "client/net/game_manager.h"
#include "client/screens/social/chat_bar.h"
#include "client/screens/social/class_portrait.h"
#include "client/ui/notices/toast.h"
#include "engine/platform/platform.h"
#include "foundation/text/rich_text.h"
#include "shared/protocol/messages/player_menu.h"

namespace vesk {
namespace {

using enum ChatChannelTypeCode;
using Line = 视图_聊天频道::Line;

// A system line has no player behind it, yet every row looks up a portrait by character id, so it
// borrows this one.
constexpr uint8_t kSystemCharacter = 1;

/// The live lines of both channels have the same keys.
Line ReadLine(ChatChannelTypeCode channel, const auto& push) {
    // The link is left at its empty default, so these rows have `HasLink` false.
    return {channel, push.Sender, push.Name, push.CharacterId, push.Text};
}

void QueueOnBar(const Line& line) {
    if (视图_聊天面板::Instance) 视图_聊天面板::Instance->PushToCache(line.channel, line.sender, line.name, line.text);
}

}  // namespace

bool SendChatLine(ChatChannelTypeCode channel, const std::string& text) {
    if (text.empty()) {
        视图_冒泡消息::ShowMessage("不能发送空消息");
        return false;
    }
    NetworkFactory::Send(request::频道_发送消息{.Channel = channel, .Text = text});
    // True means that the request went out, not that the server accepted the line.
    return true;
}

视图_聊天频道::ItemViewModel::ItemViewModel(const Line& line) : LinkStr(line.link) {
    if (const std::optional<std::string> portrait = ClassPortrait(line.character_id)) {
        Sprite = *portrait;
    } else {
        // The row is still made, only without a portrait.
        LogError("not found character id {0}", line.character_id);
    }
    ChannelType = line.channel;
    Id = line.sender;
    PlayerName = ShownText(line.name, kLongestShownName);
    Content = ShownText(line.text);
    HasLink = !LinkStr.empty();
    FromSystem = line.channel == 系统;
    FromWorld = line.channel == 世界;
    ClickIconCommand = [this] { NetworkFactory::Send(request::玩家详情{.Id = Id}); };
    ClickLinkCommand = [this] {
        if (HasLink) GameManager::打开淘宝(LinkStr);
    };
    ClickCopyCommand = [this] {
        Platform::Get().device.SetClipboard(*Content);
        视图_冒泡消息::ShowMessage("复制成功");
    };
}

void 视图_聊天频道::OnStart() {
    for (Channel& tab : {当前频道, 世界频道, 系统频道, 综合频道}) {
        // Captures the tab itself, which the screen's members own. The loop's `tab` refers to a
        // pointer in a temporary list that is gone by the time of a click.
        tab->ClickCommand = [this, &tab = *tab] { OnClickChannel(tab); };
        ChannelViewModelList.Add(tab);
    }
    // Comes after the loop, since it marks the selected tab by walking `ChannelViewModelList`.
    OnClickChannel(*当前频道);
}

void 视图_聊天频道::频道_广播当前消息(const push::频道_广播当前消息& push) {
    const Line line = ReadLine(当前, push);
    LogDebug("收到了当前消息:{0}", line.name);
    AddMessage(*当前频道, line);
    if (显示当前频道) AddMessage(*综合频道, line);
    // A nearby line reaches the bar whatever the filter says; a world line does so only while its
    // filter is on.
    QueueOnBar(line);
}

void 视图_聊天频道::频道_广播世界消息(const push::频道_广播世界消息& push) {
    LogDebug("收到了世界消息");
    AddWorldLine(ReadLine(世界, push));
}

void 视图_聊天频道::On频道_发送缓存(const push::频道_发送缓存& push) {
    LogDebug("******* On频道_发送缓存");
    for (const ChannelMessageContract& cached : push.Lines)
        AddWorldLine({世界, cached.ActorId, cached.ActorName, cached.CharacterType, cached.Content});
}

void 视图_聊天频道::插入系统消息(const std::string& text) {
    const Line line{系统, {}, {}, kSystemCharacter, text};
    // Without a chat screen the line still goes to the bar. It is not copied to the combined tab.
    if (Instance) Instance->AddMessage(*Instance->系统频道, line);
    QueueOnBar(line);
}

void 视图_聊天频道::AddWorldLine(const Line& line) {
    AddMessage(*世界频道, line);
    if (!显示世界频道) return;
    AddMessage(*综合频道, line);
    QueueOnBar(line);
}

void 视图_聊天频道::AddMessage(ChannelViewModel& tab, const Line& line) {
    // Drops the oldest line before adding, so a tab never exceeds its limit: with 50 lines held,
    // the first goes and the new one is the 50th.
    if (tab.MessageList.size() >= kLinesInATab) tab.MessageList.RemoveAt(0);
    tab.MessageList.Emplace(line);
    if (AutoDown) StartRoutine(ScrollDown());
}

void 视图_聊天频道::SwitchChannel(ChatChannelTypeCode channel) {
    if (const auto tab = TabOf(channel)) OnClickChannel(*tab);
}

void 视图_聊天频道::OnClickChannel(ChannelViewModel& tab) {
    AutoDown = true;
    // Can start before `ActiveChannel` changes, because `ScrollDown` waits for the end of the
    // frame before reading it, and so scrolls the new tab.
    StartRoutine(ScrollDown());
    ActiveChannel = tab.ChannelType;
    ShowFilters = tab.ChannelType == 综合;
    for (const auto& each : ChannelViewModelList) each->Selected = each.get() == &tab;
}

void 视图_聊天频道::OnClickAutoDown() {
    AutoDown = !AutoDown;
    if (AutoDown) StartRoutine(ScrollDown());
}

void 视图_聊天频道::Send() {
    // The field is cleared only once the line was sent.
    if (SendChatLine(ActiveChannel, InputField)) InputField = "";
}

std::shared_ptr<视图_聊天频道::ChannelViewModel> 视图_聊天频道::TabOf(ChatChannelTypeCode channel) const {
    return ChannelViewModelList.Find([&](const ChannelViewModel& tab) { return tab.ChannelType == channel; });
}

Routine 视图_聊天频道::ScrollDown() {
    co_await EndOfFrame();
    // Looks the tab up after the wait, so a switch made during the frame counts. Position 0 is the
    // end of the list, where new lines appear.
    if (const auto tab = TabOf(ActiveChannel)) tab->ScrollRect.ScrollTo(0);
}

}  // namespace vesk
