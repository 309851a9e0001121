#pragma once

#include <optional>

#include "shared/codes/activity_codes.h"
#include "shared/codes/trade_codes.h"
#include "shared/meta/contracts.h"
#include "shared/model/activities.h"
#include "shared/model/value_types.h"
#include "shared/protocol/message_contract.h"
#include "shared/protocol/messages/system.h"

// Recharges, the paid packs, the month card, the funds and the ingot change log.

namespace vesk {

/// A reward that a running total of recharges unlocks.
struct TotalPayAwardRow {
    VESK_RECORD(TotalPayAwardRow);
    VESK_FIELD(1, uint8_t, AwardId);
    VESK_FIELD(2, std::string, AwardName);
    VESK_FIELD(3, std::vector<IntIntItem>, Props);  ///< item ids and amounts
    VESK_FIELD(4, TotalPayItemStatus, Status);
};

/// A stage of the month card.
struct MonthCardStageRow {
    VESK_RECORD(MonthCardStageRow);
    VESK_FIELD(1, uint8_t, Id);
    VESK_FIELD(2, std::string, Name);
    VESK_FIELD(3, std::string, Desc);
    VESK_FIELD(4, int32_t, Score);
};

/// One change of the ingot balance.
struct IngotChangeRow {
    VESK_RECORD(IngotChangeRow);
    VESK_FIELD(1, TransactionTypeCode, TransactionType);
    VESK_FIELD(2, int32_t, Amount);   ///< signed
    VESK_FIELD(3, int32_t, Balance);  ///< after the change
    VESK_FIELD(4, DateTime, CreatedAt);
};

namespace push {

/// A payment order: key 1 is what the payment app needs.
struct 集市_商品下单 {
    VESK_MESSAGE(SubEventCode, 集市_商品下单);
    VESK_FIELD(1, std::optional<std::string>, PrepayId);
    VESK_FIELD(2, std::string, Field2);
    VESK_FIELD(3, std::string, Field3);
    VESK_FIELD(4, std::string, Field4);
    VESK_FIELD(5, std::string, Field5);
};

/// The state of the packs: a purchase counter of each, and the steps of the value packs.
struct 充值_基础数据 {
    VESK_MESSAGE(SubEventCode, 充值_基础数据);
    VESK_FIELD(1, bool, HasPendingItem);
    VESK_FIELD(2, int32_t, B1);
    VESK_FIELD(3, int32_t, B2);
    VESK_FIELD(4, int32_t, B3);
    VESK_FIELD(5, int32_t, B4);
    VESK_FIELD(6, int32_t, B5);
    VESK_FIELD(7, int32_t, B6);
    VESK_FIELD(8, int32_t, C1);
    VESK_FIELD(9, int32_t, C2);
    VESK_FIELD(10, uint8_t, Step1);
    VESK_FIELD(11, uint8_t, Step2);
    VESK_FIELD(12, uint8_t, Step3);
    VESK_FIELD(13, uint8_t, Step4);
    VESK_FIELD(14, uint8_t, Step5);
    VESK_FIELD(15, bool, ShowW1);
    VESK_FIELD(16, int32_t, W1RemainAmount);
    VESK_FIELD(17, uint8_t, Step6);
};

struct 充值_发送累充列表 {
    VESK_MESSAGE(SubEventCode, 充值_发送累充列表);
    VESK_FIELD(1, std::vector<TotalPayAwardRow>, Awards);
    VESK_FIELD(2, int32_t, TotalPay);  ///< in fen
};

struct 福利_月卡状态 {
    VESK_MESSAGE(SubEventCode, 福利_月卡状态);
    VESK_FIELD(1, uint8_t, Stage);
    VESK_FIELD(2, int32_t, Score);
    VESK_FIELD(3, DateTime, ExpireAt);
    VESK_FIELD(4, bool, IsActive);
    VESK_FIELD(5, bool, IsReceived);
    VESK_FIELD(6, std::vector<MonthCardStageRow>, Stages);
};

struct 福利_成长基金_全部信息 {
    VESK_MESSAGE(SubEventCode, 福利_成长基金_全部信息);
    VESK_FIELD(1, std::vector<FundItemContract>, Funds);
};

struct 福利基金信息 {
    VESK_MESSAGE(SubEventCode, 福利基金信息);
    VESK_FIELD(1, bool, IsFundActive);
    VESK_FIELD(2, int32_t, RemainAmount);
    VESK_FIELD(3, std::vector<LevelUpAwardItemContract>, Awards);
};

/// Opens the recharge centre.
struct 打开充值 {
    VESK_MESSAGE(SubEventCode, 打开充值);
};

/// The crystals and ingots, for the recharge centre.
struct CurrencyUpdated {
    VESK_MESSAGE(EventCode, CurrencyUpdated);
    VESK_FIELD(1, int32_t, Crystal);
    VESK_FIELD(2, int32_t, Gold);
};

struct 货币_元宝变更记录 {
    VESK_MESSAGE(SubEventCode, 货币_元宝变更记录);
    VESK_FIELD(1, std::vector<IngotChangeRow>, Changes);
};

}  // namespace push

namespace request {

/// Opens the recharge centre, or its limited-time packs: one request under two names.
struct 界面_打开充值界面 {
    VESK_MESSAGE(OperationEventCode, 界面_打开充值界面);
};

struct 充值_获取累充列表 {
    VESK_MESSAGE(OperationEventCode, 充值_获取累充列表);
};

struct 充值_领取累充奖励 {
    VESK_MESSAGE(OperationEventCode, 充值_领取累充奖励);
    VESK_FIELD(1, uint8_t, AwardId);
};

struct 福利_月卡状态 {
    VESK_MESSAGE(OperationEventCode, 福利_月卡状态);
};

struct 福利_购买月卡 {
    VESK_MESSAGE(OperationEventCode, 福利_购买月卡);
};

struct 福利_领取至尊月卡奖励 {
    VESK_MESSAGE(OperationEventCode, 福利_领取至尊月卡奖励);
};

struct 福利_成长基金_打开页面 {
    VESK_MESSAGE(OperationEventCode, 福利_成长基金_打开页面);
};

/// Deposits into one growth fund.
struct 福利_成长基金_存入 {
    VESK_MESSAGE(OperationEventCode, 福利_成长基金_存入);
    VESK_FIELD(1, uint8_t, Id);
};

/// Collects the income of every growth fund.
struct 福利_成长基金_一键领取 {
    VESK_MESSAGE(OperationEventCode, 福利_成长基金_一键领取);
};

struct 界面_打开福利基金 {
    VESK_MESSAGE(OperationEventCode, 界面_打开福利基金);
};

struct 福利_领取福利基金 {
    VESK_MESSAGE(OperationEventCode, 福利_领取福利基金);
    VESK_FIELD(1, int32_t, Level);
};

struct 福利_购买福利基金 {
    VESK_MESSAGE(OperationEventCode, 福利_购买福利基金);
};

struct 货币_元宝变更记录 {
    VESK_MESSAGE(OperationEventCode, 货币_元宝变更记录);
};

}  // namespace request
}  // namespace vesk
