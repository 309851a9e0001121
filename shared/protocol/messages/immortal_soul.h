#pragma once

#include "shared/protocol/message_contract.h"

// The generals' immortal soul: its level and experience, all of it the server's.

namespace vesk {
namespace push {

struct 仙魂_基础信息 {
    VESK_MESSAGE(SubEventCode, 仙魂_基础信息);
    VESK_FIELD(1, int32_t, Level);
    VESK_FIELD(2, int64_t, Exp);
    VESK_FIELD(3, int64_t, ExpMax);  ///< of this level
    VESK_FIELD(4, std::string, Desc);
    VESK_FIELD(5, int32_t, HuangJinAmount);
};

}  // namespace push

namespace request {

struct 仙魂_页面打开 {
    VESK_MESSAGE(OperationEventCode, 仙魂_页面打开);
};

struct 仙魂_重置仙将 {
    VESK_MESSAGE(OperationEventCode, 仙魂_重置仙将);
};

struct 仙魂_增加经验值 {
    VESK_MESSAGE(OperationEventCode, 仙魂_增加经验值);
};

}  // namespace request
}  // namespace vesk
