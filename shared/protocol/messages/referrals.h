#pragma once

#include "shared/protocol/message_contract.h"

// The super recruit's pool of generals, and the referral pack: the players whom this player brought in, and the
// crystals that their adverts earn.

namespace vesk {

/// A general of the super recruit's pool, with the player's progress on it.
struct SuperRecruitRow {
    VESK_RECORD(SuperRecruitRow);
    VESK_FIELD(1, int16_t, AnimalType);
    VESK_FIELD(2, uint8_t, Star);
    VESK_FIELD(3, bool, HasOne);
};

/// A player brought in, and the adverts that they have watched.
struct ApprenticeRow {
    VESK_RECORD(ApprenticeRow);
    VESK_FIELD(1, int32_t, UserId);
    VESK_FIELD(2, int32_t, AdAmount);
};

namespace push {

struct 超级招募_返回数据 {
    VESK_MESSAGE(SubEventCode, 超级招募_返回数据);
    VESK_FIELD(1, std::vector<SuperRecruitRow>, Generals);
};

struct 师徒系统_获取徒弟广告数据 {
    VESK_MESSAGE(SubEventCode, 师徒系统_获取徒弟广告数据);
    VESK_FIELD(1, std::vector<ApprenticeRow>, Apprentices);
    VESK_FIELD(2, int32_t, CurrentPage);
    VESK_FIELD(3, int32_t, TotalPage);
    VESK_FIELD(4, int32_t, PendCrystalAmount);
    VESK_FIELD(5, int32_t, TotalReceivedCrystal);
};

}  // namespace push

namespace request {

struct 超级招募_请求数据 {
    VESK_MESSAGE(OperationEventCode, 超级招募_请求数据);
};

struct 师徒系统_获取徒弟广告数据 {
    VESK_MESSAGE(OperationEventCode, 师徒系统_获取徒弟广告数据);
    VESK_FIELD(1, int32_t, Page);
};

struct 师徒系统_领取元宝 {
    VESK_MESSAGE(OperationEventCode, 师徒系统_领取元宝);
};

}  // namespace request
}  // namespace vesk
