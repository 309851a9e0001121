#pragma once

#include "shared/protocol/message_contract.h"

// The player's balances: one entry a currency, under its number. Every push carries every balance.

namespace vesk {
namespace push {

struct 货币_更新 {
    VESK_MESSAGE(SubEventCode, 货币_更新);
    VESK_FIELD(1, int64_t, 银币);
    VESK_FIELD(2, int32_t, 玉石);
    VESK_FIELD(3, int64_t, 元宝);
    VESK_FIELD(4, int32_t, 体力);
    VESK_FIELD(5, int32_t, 帮贡);
    VESK_FIELD(6, int32_t, 帮战积分);
    // The numbers that no currency code names: 7 and 9 to 12.
    VESK_FIELD(7, int32_t, 心愿水晶);
    VESK_FIELD(8, int32_t, 粮食);
    VESK_FIELD(9, int32_t, 木材);
    VESK_FIELD(10, int32_t, 铁矿);
    VESK_FIELD(11, int32_t, 矿石);
    VESK_FIELD(12, int32_t, 士兵);
    VESK_FIELD(14, int32_t, 师徒积分);
    VESK_FIELD(15, int32_t, 荣誉勋章);
    VESK_FIELD(16, int64_t, 虚拟元宝);
    VESK_FIELD(17, int64_t, 水晶);
    VESK_FIELD(18, int32_t, 广告积分);
};

}  // namespace push

namespace request {

/// Asks for a fresh `push::货币_更新`.
struct 货币_更新 {
    VESK_MESSAGE(OperationEventCode, 货币_更新);
};

}  // namespace request
}  // namespace vesk
