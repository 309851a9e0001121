#include "client/screens/social/register.h"

#include "client/screens/social/chat.h"
#include "client/screens/social/chat_bar.h"
#include "client/screens/social/player_menu.h"
#include "client/screens/social/voice_message.h"
#include "client/ui/framework/screens.h"

namespace vesk {

void RegisterSocial() {
    using enum ViewLayer;
    const std::vector world{Stage::World};

    Screens::Add<视图_聊天面板>(
        {.layout = "client/screens/social/ChatBar.qml", .layer = Hud, .with = world, .starts_visible = true});
    Screens::Add<视图_聊天频道>({.layout = "client/screens/social/Chat.qml", .node = nodes::聊天频道, .with = world});
    Screens::Add<视图_语音消息>({.layout = "client/screens/social/VoiceMessage.qml", .layer = Dialog, .with = world});
    Screens::Add<视图_玩家详情>({.with = world});
    Screens::Add<视图_好友详情>({.layout = PlayerMenu::kLayout, .layer = Dialog, .with = world});
}

}  // namespace vesk
