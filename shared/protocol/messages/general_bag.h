#pragma once

#include <map>
#include <optional>

#include "shared/codes/item_codes.h"
#include "shared/protocol/messages/items.h"

// The items of the bag that fit one purpose of a general or of the character, and the older editor of gain points.

namespace vesk {

/// Gain id to a number of points.
using GainPoints = std::map<uint8_t, uint8_t>;

namespace push {

struct 武将_背包_列表 {
    VESK_MESSAGE(SubEventCode, 武将_背包_列表);
    VESK_FIELD(1, BagItems, Items);
};

}  // namespace push

namespace request {

/// Either an item type, or a kind of equipment for one part. Without `AnimalId` the items are for the character.
struct 武将_背包_列表 {
    VESK_MESSAGE(OperationEventCode, 武将_背包_列表);
    VESK_FIELD(1, std::optional<int16_t>, PropTypeId);
    VESK_FIELD(2, std::optional<EquipmentTypeCode>, EquipmentType);
    VESK_FIELD(3, std::optional<EquipmentPartTypeCode>, Part);
    VESK_FIELD(4, std::optional<ObjectId>, AnimalId);
};

/// The points added to each gain.
struct AnimalSaveGains {
    VESK_MESSAGE(OperationCode, AnimalSaveGains);
    VESK_FIELD(1, ObjectId, AnimalId);
    VESK_FIELD(2, GainPoints, Points);
};

struct AnimalResetGainPoint {
    VESK_MESSAGE(OperationCode, AnimalResetGainPoint);
    VESK_FIELD(1, ObjectId, AnimalId);
};

}  // namespace request
}  // namespace vesk
