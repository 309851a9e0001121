#pragma once

#include "shared/codes/activity_codes.h"
#include "shared/protocol/message_contract.h"

// Rewarded adverts: the server picks the slot and says when to show it; the client reports how the advert fared.
// Watching earns privileges, which the server counts and grants.

namespace vesk {

/// A privilege that adverts earn.
struct AdvertPrivilegeRow {
    VESK_RECORD(AdvertPrivilegeRow);
    VESK_FIELD(1, int32_t, Id);
    VESK_FIELD(2, std::string, Name);
    VESK_FIELD(3, std::string, Icon);
    VESK_FIELD(4, TotalPayItemStatus, Status);
};

namespace push {

struct 福利_加载聚合广告 {
    VESK_MESSAGE(SubEventCode, 福利_加载聚合广告);
    VESK_FIELD(1, std::string, UnitId);
};

struct 福利_展示聚合广告 {
    VESK_MESSAGE(SubEventCode, 福利_展示聚合广告);
};

struct 广告特权信息 {
    VESK_MESSAGE(SubEventCode, 广告特权信息);
    VESK_FIELD(1, std::vector<AdvertPrivilegeRow>, Privileges);
    VESK_FIELD(2, int32_t, TodayAmount);
    VESK_FIELD(3, int32_t, TotalAmount);
};

/// A crystal multiplies rewards until it is used up.
struct 发现水晶 {
    VESK_MESSAGE(SubEventCode, 发现水晶);
    VESK_FIELD(1, uint8_t, Multiple);
};

struct 水晶枯竭 {
    VESK_MESSAGE(SubEventCode, 水晶枯竭);
};

struct 福利_观看广告进度 {
    VESK_MESSAGE(SubEventCode, 福利_观看广告进度);
    VESK_FIELD(1, int32_t, Price);
    VESK_FIELD(2, int32_t, FinishAmount);
    VESK_FIELD(3, int32_t, MaxAmount);
};

}  // namespace push

namespace request {

struct 福利_请求广告 {
    VESK_MESSAGE(OperationEventCode, 福利_请求广告);
};

/// The advert of the slot is ready to be shown.
struct 福利_聚合加载成功 {
    VESK_MESSAGE(OperationEventCode, 福利_聚合加载成功);
    VESK_FIELD(1, std::string, UnitId);
};

struct 福利_聚合加载失败 {
    VESK_MESSAGE(OperationEventCode, 福利_聚合加载失败);
    VESK_FIELD(1, std::string, UnitId);
    VESK_FIELD(2, int32_t, Code);
    VESK_FIELD(3, std::string, Message);
};

struct 福利_聚合广告关闭 {
    VESK_MESSAGE(OperationEventCode, 福利_聚合广告关闭);
    VESK_FIELD(1, std::string, UnitId);
};

struct 福利_广告特权_打开 {
    VESK_MESSAGE(OperationEventCode, 福利_广告特权_打开);
};

struct 福利_广告特权_点击 {
    VESK_MESSAGE(OperationEventCode, 福利_广告特权_点击);
    VESK_FIELD(1, int32_t, Id);
};

struct 福利_观看广告进度 {
    VESK_MESSAGE(OperationEventCode, 福利_观看广告进度);
};

struct 福利_观看广告奖励 {
    VESK_MESSAGE(OperationEventCode, 福利_观看广告奖励);
};

}  // namespace request
}  // namespace vesk
