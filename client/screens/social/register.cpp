/*
 * Registers the social screens, pairing each view model type with the options of its view. Pages
 * reached by navigation name a graph node, while strips and dialogs name a layer instead. Some
 * entries are also tied to the world stage through `with`. A screen's behaviour lies in its own
 * class; only its layout, place and stage are chosen here.
 */
#include "client/screens/social/register.h"

#include "client/screens/social/bell.h"
#include "client/screens/social/chat.h"
#include "client/screens/social/chat_bar.h"
#include "client/screens/social/faction_affairs.h"
#include "client/screens/social/faction_list.h"
#include "client/screens/social/faction_members.h"
#include "client/screens/social/faction_war.h"
#include "client/screens/social/friends.h"
#include "client/screens/social/friends_picker.h"
#include "client/screens/social/mail.h"
#include "client/screens/social/player_menu.h"
#include "client/screens/social/team.h"
#include "client/screens/social/team_applications.h"
#include "client/screens/social/team_menu.h"
#include "client/screens/social/title.h"
#include "client/screens/social/voice_message.h"
#include "client/ui/framework/screens.h"

namespace vesk {

// The options are designated initializers, so they must keep the order in which the fields are
// declared: layout, layer, node, with, starts_visible. A swapped pair does not compile.
void RegisterSocial() {
    using enum ViewLayer;
    const std::vector world{Stage::World};

    // The chat bar and the team dock are the two entries that start visible; the others leave that
    // option at its default.
    Screens::Add<视图_聊天面板>(
        {.layout = "client/screens/social/ChatBar.qml", .layer = Hud, .with = world, .starts_visible = true});
    Screens::Add<视图_聊天频道>({.layout = "client/screens/social/Chat.qml", .node = nodes::聊天频道, .with = world});
    Screens::Add<视图_语音消息>({.layout = "client/screens/social/VoiceMessage.qml", .layer = Dialog, .with = world});
    // No layout, layer or node here: the class builds its own second view in OnCreated, from
    // PlayerMenu::kLayout on the Dialog layer.
    Screens::Add<视图_玩家详情>({.with = world});
    // The friend, team member and faction member menus share this one layout, so a change to the
    // QML file shows in all of them, and in the stranger's menu too. This one is shown by
    // PlayerMenu::Open when its push arrives, so it has no node.
    Screens::Add<视图_好友详情>({.layout = PlayerMenu::kLayout, .layer = Dialog, .with = world});

    // Teams, titles and the bell. The team strip and the marquee lie on the HUD, where no graph's reset reaches them.
    Screens::Add<视图_组队_队员列表>(
        {.layout = "client/screens/social/TeamMembers.qml", .node = nodes::队伍, .with = world});
    Screens::Add<视图_队员Dock>(
        {.layout = "client/screens/social/TeamDock.qml", .layer = Hud, .with = world, .starts_visible = true});
    Screens::Add<视图_组队_申请列表>(
        {.layout = "client/screens/social/TeamApplications.qml", .node = nodes::组队_申请列表});
    Screens::Add<视图_队员详情>({.layout = PlayerMenu::kLayout, .layer = Dialog, .with = world});
    Screens::Add<视图_称谓>({.layout = "client/screens/social/Titles.qml", .node = nodes::称谓});
    Screens::Add<视图_铃铛滚动界面>({.layout = "client/screens/social/BellMarquee.qml", .layer = Hud, .with = world});
    Screens::Add<视图_铃铛发送界面>({.layout = "client/screens/social/BellSend.qml", .layer = Dialog});

    // Friends, their requests, suggestions and search, and mail: the pages of the graph "好友".
    Screens::Add<视图_好友>({.layout = "client/screens/social/Friends.qml", .node = nodes::好友, .with = world});
    // Shares its node with 视图_好友 above but names no layout, and is the one entry with both a layer
    // and a node.
    Screens::Add<视图_玩家交流>({.layer = Hud, .node = nodes::好友});
    // The pages without a constant in `nodes` spell out graph and node name here, so a renamed
    // node must be changed here too.
    Screens::Add<视图_好友_申请列表>({.layout = "client/screens/social/FriendsRequests.qml",
                                      .node = {FriendsPages::kGraph, "好友申请"},
                                      .with = world});
    Screens::Add<视图_好友_推荐>(
        {.layout = "client/screens/social/FriendsSuggested.qml", .node = {FriendsPages::kGraph, "推荐好友"}});
    Screens::Add<视图_好友_搜索玩家>(
        {.layout = "client/screens/social/FriendsSearch.qml", .node = {FriendsPages::kGraph, "搜索玩家"}});
    Screens::Add<视图_好友_添加好友>({.layout = "client/screens/social/FriendAdd.qml", .layer = Dialog});
    Screens::Add<视图_邮件>({.layout = "client/screens/social/Mail.qml", .node = nodes::邮件});

    // Factions
    Screens::Add<视图_帮派列表>({.layout = "client/screens/social/FactionList.qml", .node = nodes::帮派列表});
    Screens::Add<视图_帮派内政>({.layout = "client/screens/social/FactionAffairs.qml", .node = nodes::帮派内政});
    Screens::Add<视图_帮派成员列表>(
        {.layout = "client/screens/social/FactionMembers.qml", .node = nodes::帮派成员列表});
    Screens::Add<视图_帮派申请列表>(
        {.layout = "client/screens/social/FactionApplications.qml", .node = nodes::帮派申请列表});
    Screens::Add<视图_帮派帮战>({.layout = "client/screens/social/FactionWar.qml", .node = nodes::帮派帮战});
    Screens::Add<视图_帮派成员详情>({.layout = PlayerMenu::kLayout, .layer = Dialog, .with = world});
    Screens::Add<视图_帮派_创建帮派>(
        {.layout = "client/screens/social/FactionCreate.qml", .layer = Dialog, .with = world});
    Screens::Add<视图_帮派_帮派设置>(
        {.layout = "client/screens/social/FactionSettings.qml", .layer = Dialog, .with = world});
    Screens::Add<视图_帮派_捐献资金>(
        {.layout = "client/screens/social/FactionDonation.qml", .layer = Dialog, .with = world});
}

}  // namespace vesk
