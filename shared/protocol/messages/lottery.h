#pragma once

#include "shared/protocol/message_contract.h"
#include "shared/protocol/messages/recharge.h"

// The welfare lottery: its ring of prizes, the draws and their results, the log of wins and the rewards of draws made.

namespace vesk {

/// A cell of the ring.
struct LotteryPrizeRow {
    VESK_RECORD(LotteryPrizeRow);
    VESK_FIELD(1, int32_t, Id);
    VESK_FIELD(2, int16_t, PropId);
};

/// What a draw won: the cell it stops on, the items and the generals.
struct LotteryResult {
    VESK_RECORD(LotteryResult);
    VESK_FIELD(1, int32_t, LotteryId);
    VESK_FIELD(2, std::vector<IntIntItem>, Props);
    VESK_FIELD(3, std::vector<IntIntItem>, Animals);  ///< general ids
};

namespace push {

struct 福利_抽奖_奖品列表 {
    VESK_MESSAGE(SubEventCode, 福利_抽奖_奖品列表);
    VESK_FIELD(1, int32_t, Price);
    VESK_FIELD(2, int32_t, TodayAmount);
    VESK_FIELD(3, std::vector<LotteryPrizeRow>, Prizes);
    VESK_FIELD(4, bool, HasPendingItem);
    VESK_FIELD(5, bool, Free);
};

struct 福利_抽奖_单次抽奖 : LotteryResult {
    VESK_DERIVED_MESSAGE_AS(福利_抽奖_单次抽奖, LotteryResult, SubEventCode::福利_抽奖_单次抽奖);
};

struct 福利_抽奖_十次连抽 : LotteryResult {
    VESK_DERIVED_MESSAGE_AS(福利_抽奖_十次连抽, LotteryResult, SubEventCode::福利_抽奖_十次连抽);
};

/// The prize pool.
struct 福利_奖池刷新 {
    VESK_MESSAGE(SubEventCode, 福利_奖池刷新);
    VESK_FIELD(1, int32_t, TotalBonus);
};

/// The recent wins, oldest first.
struct 福利_抽奖_中奖记录 {
    VESK_MESSAGE(SubEventCode, 福利_抽奖_中奖记录);
    VESK_FIELD(1, std::vector<std::string>, Lines);
};

struct 福利_抽奖_中奖记录_添加 {
    VESK_MESSAGE(SubEventCode, 福利_抽奖_中奖记录_添加);
    VESK_FIELD(1, std::string, Line);
};

/// The rewards of draws made, as the recharge centre's rewards of money paid.
struct 充值_发送抽奖累充列表 {
    VESK_MESSAGE(SubEventCode, 充值_发送抽奖累充列表);
    VESK_FIELD(1, std::vector<TotalPayAwardRow>, Awards);
    VESK_FIELD(2, int32_t, TotalPay);  ///< draws made
};

}  // namespace push

namespace request {

struct 福利_抽奖_奖品列表 {
    VESK_MESSAGE(OperationEventCode, 福利_抽奖_奖品列表);
};

struct 福利_抽奖_中奖记录 {
    VESK_MESSAGE(OperationEventCode, 福利_抽奖_中奖记录);
};

struct 福利_抽奖_单次抽奖 {
    VESK_MESSAGE(OperationEventCode, 福利_抽奖_单次抽奖);
    VESK_FIELD(1, bool, AutoBuy);
};

struct 福利_抽奖_十次连抽 {
    VESK_MESSAGE(OperationEventCode, 福利_抽奖_十次连抽);
    VESK_FIELD(1, bool, AutoBuy);
};

struct 福利_抽奖_兑换奖品 {
    VESK_MESSAGE(OperationEventCode, 福利_抽奖_兑换奖品);
    VESK_FIELD(1, int32_t, Id);
};

struct 抽奖_获取累充列表 {
    VESK_MESSAGE(OperationEventCode, 抽奖_获取累充列表);
};

struct 抽奖_领取累充奖励 {
    VESK_MESSAGE(OperationEventCode, 抽奖_领取累充奖励);
    VESK_FIELD(1, uint8_t, AwardId);
};

}  // namespace request
}  // namespace vesk
