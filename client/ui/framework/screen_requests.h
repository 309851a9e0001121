#pragma once

#include <cstdint>

#include "engine/views/requests.h"
#include "foundation/text/enum.h"

namespace vesk {

/// The boards of the leaderboard, by which other folders open it.
VESK_ENUM(RankTypeCode, uint8_t, 等级排行榜 = 0, 武将战力榜 = 1, 个人联赛榜 = 2, 通天塔榜 = 3, 帮战积分榜 = 4,
          玩家消费榜 = 5, 官职排行榜 = 6, 城堡等级榜 = 7, 杀敌排行榜 = 8, 帮派兵力榜 = 9, 武将国服榜 = 10);

/// The screens that a folder opens in another, with what each needs to open. A screen folder includes no sibling, so
/// a screen that others open with arguments is asked for by one of these requests, declared here below them all: its
/// own folder answers it when it registers, and every other sends it through `ScreenRequests::Open`, having asked
/// `ScreenRequests::CanOpen` whether to show the button that sends it. A screen that needs no argument is a node of
/// `nodes.h` instead; the dialogs that the server opens are requested by the session (`client/net/session_news.h`).
namespace open {

/// The leaderboard, on a board.
struct 排行榜 {
    static constexpr const char* kName = "排行榜";
    RankTypeCode Board = RankTypeCode::等级排行榜;
};

/// The leaderboard's national board of a general type (an `AnimalType`), asked for at once.
struct 武将国服榜 {
    static constexpr const char* kName = "武将国服榜";
    int32_t AnimalType = 0;
};

}  // namespace open

}  // namespace vesk
