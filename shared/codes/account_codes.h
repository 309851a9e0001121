#pragma once

#include "foundation/text/enum.h"

namespace vesk {

// clang-format off

/// The publishing edition of a game server.
VESK_ENUM(PublishType, uint8_t,
    Quorrin1 = 1,
    Quorrin2 = 2,
    Quorrin3 = 3,
    Quorrin4 = 4,
    Quorrin5 = 5,
    Quorrin6 = 6,
    Quorrin7 = 7,
    Quorrin8 = 8,
    Quorrin9 = 9,
    Quorrin10 = 10,
    Quorrin11 = 11,
    Quorrin12 = 12,
    Quorrin13 = 13,
    Quorrin14 = 14,
    Quorrin15 = 15,
    Quorrin16 = 16,
    Quorrin17 = 17,
    Quorrin18 = 18,
    Quorrin19 = 19,
    Quorrin20 = 20);

/// The distribution channel of a client build.
VESK_ENUM(ChannelType, uint8_t,
    TAPTAP = 0,
    官方版 = 1,
    应用宝 = 2,
    好游快爆 = 3,
    虫虫助手 = 4,
    小米 = 5,
    游戏盒4399 = 6,
    光环助手 = 7,
    OPPO = 8,
    VIVO = 9,
    苹果版 = 10,
    Steam = 11,
    摸摸鱼 = 12);

/// The kind of game server.
VESK_ENUM(ServerType, uint8_t,
    横版服务器 = 1,
    竖版服务器 = 101);

/// Operating systems.
VESK_ENUM(OsType, uint8_t,
    未知 = 0,
    安卓 = 1,
    苹果 = 2,
    Win = 3,
    Osx = 4);

/// The account's state in the web service.
VESK_ENUM(PlayerStatus, uint8_t,
    正常 = 0,
    禁用 = 1,
    审核中 = 2,
    审核拒绝 = 3,
    审核忽略 = 4);

/// Status of a platform community activity.
VESK_ENUM(TapActivityStatus, int16_t,
    未激活 = 0,
    已上线 = 1,
    审核中 = 2,
    已结束 = 3);

/// The review of a community post.
VESK_ENUM(TapApprovalStatus, int16_t,
    待审核 = 0,
    批准 = 1,
    拒绝 = 2);

/// The processing of a community post.
VESK_ENUM(TapPostStatus, int16_t,
    待处理 = 0,
    处理完成 = 1,
    初始失败 = 2);

// clang-format on

}  // namespace vesk
