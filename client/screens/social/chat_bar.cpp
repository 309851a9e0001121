/*
 * Queues chat lines and lets them into the visible list one at a time. PushToCache turns a message
 * into a finished row and appends it to bar_cache_; the ReleaseLines routine, started in OnStart,
 * hands the oldest waiting row to AddToBarList at each tick. Tapping a row switches the chat
 * screen to that row's channel and then opens it.
 */
#include "client/screens/social/chat_bar.h"

#include "client/net/game_manager.h"
#include "client/screens/social/chat.h"
#include "client/screens/social/voice_message.h"
#include "client/ui/framework/navigation.h"
#include "engine/platform/platform.h"
#include "foundation/text/rich_text.h"

namespace vesk {

void 视图_聊天面板::OnStart() {
    EnableWechat = GameManager::Instance->LocalSettings.EnableWechat;
    Microphone.Pressed.Listen(this, [](bool pressed) {
        if (const auto voice = 视图_语音消息::Instance) pressed ? voice->按下话筒() : voice->松开话筒();
    });
    StartRoutine(ReleaseLines());
}

void 视图_聊天面板::PushToCache(ChatChannelTypeCode channel, const ObjectId& id, const std::string& name,
                                const std::string& text) {
    if (channel == ChatChannelTypeCode::世界 && IsPortrait()) return;
    const auto line = bar_cache_.emplace_back(std::make_shared<ItemViewModel>());
    line->Id = id;
    const std::string shown_name = ShownText(name, kLongestShownName);
    const std::string shown_text = ShownText(text);
    line->PlayerName = shown_name;
    // Only system text keeps its markup; a player's name and words are made literal. An empty name
    // drops the brackets too.
    line->Content =
        Format("         <color=#00FFF8FF>{0}</color> {1}", shown_name.empty() ? "" : "[" + Literal(shown_name) + "]",
               channel == ChatChannelTypeCode::系统 ? shown_text : Literal(shown_text));
    line->ChatChannel = channel;
    line->FromSystem = channel == ChatChannelTypeCode::系统;
    line->FromWorld = channel == ChatChannelTypeCode::世界;
    // Captured by reference: the row owns this command, so a shared pointer here would keep the
    // row alive for good.
    line->ClickCommand = [this, &line = *line] { OnClickItem(line); };
}

Routine 视图_聊天面板::ReleaseLines() {
    while (true) {
        co_await Seconds(kSecondsBetweenLines);
        // One row leaves per tick, so ten lines arriving together take about five seconds to
        // appear.
        if (bar_cache_.empty()) continue;
        StartRoutine(AddToBarList(bar_cache_.front()));
        bar_cache_.pop_front();
    }
}

Routine 视图_聊天面板::AddToBarList(std::shared_ptr<ItemViewModel> line) {
    // Trimming first keeps the limit: with five rows shown, the oldest goes before the new one
    // comes in.
    if (ViewModelList.size() >= kLinesShown) ViewModelList.RemoveAt(0);
    ViewModelList.Add(line);
    co_await EndOfFrame();
    ScrollRect.ScrollTo(0);
}

void 视图_聊天面板::OnClickItem(const ItemViewModel& line) {
    LogDebug("你点击了item");
    if (视图_聊天频道::Instance) 视图_聊天频道::Instance->SwitchChannel(line.ChatChannel);
    OpenChat();
}

void 视图_聊天面板::OpenChat() {
    GraphNodeLoader::LoadNode(nodes::聊天频道);
}

}  // namespace vesk
