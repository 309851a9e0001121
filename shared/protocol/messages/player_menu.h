#pragma once

#include "shared/codes/operation_codes.h"
#include "shared/model/object_id.h"
#include "shared/protocol/message_contract.h"

// The menu of another player: what the server lets the player do with them.

namespace vesk {

/// Another player's card and what the server lets the player do with them: the keys of every player menu.
struct PlayerCard {
    VESK_RECORD(PlayerCard);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, int32_t, Number);
    VESK_FIELD(3, uint8_t, CharacterId);
    VESK_FIELD(4, std::string, Name);
    VESK_FIELD(5, std::string, Faction);
    /// Each is also the code of the request that carries it out.
    VESK_FIELD(6, std::vector<OperationMenuCode>, Actions);
};

}  // namespace vesk

namespace vesk::push {

struct 玩家详情 : PlayerCard {
    VESK_DERIVED_MESSAGE_AS(玩家详情, PlayerCard, SubEventCode::玩家详情);
};

/// The menu of a friend.
struct 好友_菜单 : PlayerCard {
    VESK_DERIVED_MESSAGE_AS(好友_菜单, PlayerCard, SubEventCode::好友_菜单);
};

}  // namespace vesk::push

namespace vesk::request {

/// Asks for the menu of a player.
struct 玩家详情 {
    VESK_MESSAGE(OperationEventCode, 玩家详情);
    VESK_FIELD(1, ObjectId, Id);
};

// The offers of the menu. The menu names them by `OperationMenuCode`, whose numbers are these requests' codes.

struct 好友_申请添加好友 {
    VESK_MESSAGE(OperationEventCode, 好友_申请添加好友);
    VESK_FIELD(1, ObjectId, Id);  ///< the other player
};

struct 队伍_邀请 {
    VESK_MESSAGE(OperationEventCode, 队伍_邀请);
    VESK_FIELD(1, ObjectId, Id);
};

struct 邀请切磋 {
    VESK_MESSAGE(OperationEventCode, 邀请切磋);
    VESK_FIELD(1, ObjectId, Id);
};

}  // namespace vesk::request
