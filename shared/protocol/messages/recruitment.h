#pragma once

#include <optional>

#include "shared/codes/character_codes.h"
#include "shared/protocol/message_contract.h"

// Recruiting generals, and the notice of each general that arrives.

namespace vesk {
namespace push {

/// What the next recruit costs, and what the player has towards it.
struct 武将_招募_基本信息 {
    VESK_MESSAGE(SubEventCode, 武将_招募_基本信息);
    VESK_FIELD(1, CountryTypeCode, Country);  ///< 中立 for no country of its own
    VESK_FIELD(2, bool, Flag);                ///< not read by the client
    VESK_FIELD(3, int32_t, PropAmount);       ///< recruit tokens owned
    VESK_FIELD(4, int16_t, Code);             ///< not read by the client
    VESK_FIELD(5, int32_t, Price);
    VESK_FIELD(7, int32_t, RemainCount);
    VESK_FIELD(8, bool, Free);  ///< a free recruit is waiting
};

/// A recruit has been drawn. Its generals come as notices before it.
struct 武将_招募_一次 {
    VESK_MESSAGE(SubEventCode, 武将_招募_一次);
};

/// One general has joined the player.
struct 提示_获得武将 {
    VESK_MESSAGE(SubEventCode, 提示_获得武将);
    VESK_FIELD(1, int16_t, AnimalTypeId);
    VESK_FIELD(2, bool, RealAnimal);
};

/// The player's very first general.
struct 里程碑_招募第一个武将 {
    VESK_MESSAGE(SubEventCode, 里程碑_招募第一个武将);
};

}  // namespace push

namespace request {

struct 武将_招募_基本信息 {
    VESK_MESSAGE(OperationEventCode, 武将_招募_基本信息);
};

/// Without `UseProp` the server picks the payment.
struct 武将_招募_一次 {
    VESK_MESSAGE(OperationEventCode, 武将_招募_一次);
    VESK_FIELD(1, CountryTypeCode, Country);  ///< 中立 for all countries
    VESK_FIELD(2, std::optional<bool>, UseProp);
};

struct 武将_招募_十次 {
    VESK_MESSAGE(OperationEventCode, 武将_招募_十次);
    VESK_FIELD(1, CountryTypeCode, Country);
    VESK_FIELD(2, std::optional<bool>, UseProp);
};

}  // namespace request
}  // namespace vesk
