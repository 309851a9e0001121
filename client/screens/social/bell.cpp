#include "client/screens/social/bell.h"

#include "client/net/game_manager.h"
#include "client/screens/social/chat.h"
#include "foundation/text/rich_text.h"

namespace vesk {

constexpr std::string_view kSystemSender = "系统";

void 视图_铃铛发送界面::OnOpenConfirmPanelEvent() {
    View->Show();
}

void 视图_铃铛发送界面::Open() {
    GameManager::Run(WhenLoaded([](视图_铃铛发送界面& dialog) { dialog.OnOpenConfirmPanelEvent(); }));
}

void 视图_铃铛滚动界面::On千里传音_显示消息(const push::千里传音_显示消息& push) {
    View->Hide(/*instant=*/true);
    View->Show(/*instant=*/true);
    // The line is plain text: what a player shouts is shown as it stands.
    MyText.Text = ShownText(push.Sender, kLongestShownName) + ":" + ShownText(push.Message);
    StartRoutine(开始播放(push.Sender, push.Message));
}

Routine 视图_铃铛滚动界面::开始播放(std::string sender, std::string message) {
    co_await EndOfFrame();
    dot.Kill();
    const float line = MyText.Bounds().value_or(Rect{}).width;
    const float strip = ScrollView.Bounds().value_or(Rect{}).width;
    // From just beyond the strip's right edge until the line's end has passed its left one.
    MyText.X = strip;
    duration_ = MoveSpeed > 0 ? (line + strip) / MoveSpeed : 0;
    dot = Tween(*this).Fade(MyText.X, -line, duration_, Ease::Linear).Call([this] { View->Hide(/*instant=*/true); });
    // The chat keeps a copy in its system tab, whose text is rich: what the player wrote goes in literally.
    const std::string text =
        sender.empty() || sender == kSystemSender ? Literal(message) : Literal(sender) + ":" + Literal(message);
    视图_聊天频道::插入系统消息(text);
}

}  // namespace vesk
