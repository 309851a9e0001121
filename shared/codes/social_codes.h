#pragma once

#include "foundation/text/enum.h"

namespace vesk {

// clang-format off

/// Chat channels.
VESK_ENUM(ChatChannelTypeCode, uint8_t,
    系统 = 0,
    当前 = 1,
    世界 = 2,
    队伍 = 3,
    帮派 = 4,
    综合 = 5,
    跨服 = 6,
    好友 = 7);

/// Whether a player is online.
VESK_ENUM(PlayerOnlineStatus, uint8_t,
    离线 = 0,
    在线 = 1,
    暂离 = 2);

/// Player titles.
VESK_ENUM(TitleTypeCode, uint8_t,
    江湖小虾 = 1,
    崭露头角 = 2,
    润物无声 = 3,
    德才兼备 = 4,
    桃李天下 = 5,
    一代名师 = 6,
    主公 = 7,
    大将军 = 8,
    骠骑将军 = 9,
    车骑将军 = 10,
    校尉 = 11,
    夫妻 = 12,
    帮派 = 13,
    成为师傅 = 14,
    成为徒弟 = 15,
    官职 = 100,
    文职 = 101,
    排位赛 = 102,
    巅峰赛 = 103,
    天梯赛 = 104,
    帮派官职 = 105,
    本服官职 = 106,
    我是单挑王 = 107);

/// Kinds of system mail.
VESK_ENUM(MailTitleType, uint8_t,
    未知 = 0,
    管理员奖励 = 1,
    支票兑换成功 = 2);

/// A chat line's direction.
VESK_ENUM(FriendChatHistoryType, uint8_t,
    发送方 = 0,
    接收方 = 1);

/// Faction roles.
VESK_ENUM(FactionRoleType, uint8_t,
    帮主 = 1,
    副帮主 = 2,
    精英 = 3,
    成员 = 4);

/// The nation a faction or player belongs to.
VESK_ENUM(FactionNationType, uint8_t,
    Nil = 0,
    魏 = 1,
    蜀 = 2,
    吴 = 3,
    群 = 4);

/// The posts of a nation.
VESK_ENUM(FactionNationPosition, uint8_t,
    主公 = 1,
    丞相 = 2,
    太傅 = 3,
    太尉 = 4,
    大司马 = 5,
    州牧 = 6,
    太守 = 7,
    县令 = 8,
    布衣 = 9);

/// How a faction battle stands.
VESK_ENUM(FactionBattleStatus, uint8_t,
    进行中 = 0,
    正常结束 = 1,
    异常结束 = 2);

// clang-format on

}  // namespace vesk
