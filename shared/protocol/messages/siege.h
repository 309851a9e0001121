#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shared/codes/battle_codes.h"
#include "shared/codes/social_codes.h"
#include "shared/codes/territory_codes.h"
#include "shared/model/object_id.h"
#include "shared/protocol/message_contract.h"

// The siege war, over the battle server's connection: the cities by province, who holds them, and the generals that
// march on them.

namespace vesk {

/// A siege city as the server sees it.
struct SiegeCityRecord {
    VESK_RECORD(SiegeCityRecord);
    VESK_FIELD(1, int16_t, CityId);
    VESK_FIELD(2, vesk::CityStatus, Status);
    VESK_FIELD(3, int16_t, Second);
    VESK_FIELD(4, std::string, CityAward);
    VESK_FIELD(5, std::string, BlueFactionName);
    VESK_FIELD(6, int16_t, BlueFactionCount);
    VESK_FIELD(7, std::string, RedFactionName);
    VESK_FIELD(8, int16_t, RedFactionCount);
    VESK_FIELD(9, std::string, ServerName);
    VESK_FIELD(10, int32_t, MasterNumber);
    VESK_FIELD(11, std::string, MasterName);
    VESK_FIELD(12, int32_t, DynamicScore);
    VESK_FIELD(13, int32_t, ExtScore);
    VESK_FIELD(15, vesk::FactionNationType, FactionNationType);
};

/// One player's share of a city's garrison.
struct SiegePowerRankRecord {
    VESK_RECORD(SiegePowerRankRecord);
    VESK_FIELD(1, std::string, PlayerName);
    VESK_FIELD(3, uint8_t, AnimalAmount);
    VESK_FIELD(4, int32_t, TotalPower);
    VESK_FIELD(5, uint8_t, Percent);
    VESK_FIELD(6, int32_t, Score);
};

/// One of the player's own generals in the siege.
struct SiegeMyAnimalRecord {
    VESK_RECORD(SiegeMyAnimalRecord);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, int16_t, ModelId);
    VESK_FIELD(3, std::string, AnimalName);
    VESK_FIELD(4, CityAnimalStatus, Status);
    VESK_FIELD(5, int16_t, CityId);
    VESK_FIELD(6, int16_t, RemainSecond);
    VESK_FIELD(7, uint8_t, Star);
    VESK_FIELD(8, int32_t, Power);
    VESK_FIELD(10, vesk::WeaponEffectType, WeaponEffectType);
};

/// A general in the attack on a city, as the full list carries it.
struct SiegeAttackerRecord {
    VESK_RECORD(SiegeAttackerRecord);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, int16_t, ModelId);
    VESK_FIELD(3, CityAnimalStatus, Status);
    VESK_FIELD(4, int16_t, RemainSecond);
    VESK_FIELD(5, std::string, AnimalName);
    VESK_FIELD(6, std::string, FactionName);
    VESK_FIELD(7, std::string, OwnerName);
    VESK_FIELD(8, uint8_t, Star);
    VESK_FIELD(9, int32_t, Power);
    VESK_FIELD(10, vesk::WeaponEffectType, WeaponEffectType);
};

struct SiegeBattleLogRecord {
    VESK_RECORD(SiegeBattleLogRecord);
    VESK_FIELD(1, ObjectId, BattleId);
    VESK_FIELD(2, std::string, Content);
};

namespace push {

/// The cities of a province, or the player's own.
struct 攻城战_城池列表 {
    VESK_MESSAGE(SubEventCode, 攻城战_城池列表);
    VESK_FIELD(1, std::vector<SiegeCityRecord>, Cities);
};

/// One city of the list has news.
struct 攻城战_城池列表_更新 : SiegeCityRecord {
    VESK_DERIVED_MESSAGE_AS(攻城战_城池列表_更新, SiegeCityRecord, SubEventCode::攻城战_城池列表_更新);
};

struct 攻城战_占城武将战力排名 {
    VESK_MESSAGE(SubEventCode, 攻城战_占城武将战力排名);
    VESK_FIELD(1, std::vector<SiegePowerRankRecord>, Ranks);
};

struct 货币_更新粮食 {
    VESK_MESSAGE(SubEventCode, 货币_更新粮食);
    VESK_FIELD(1, int32_t, Grain);
};

struct 攻城战_城池详情 {
    VESK_MESSAGE(SubEventCode, 攻城战_城池详情);
    VESK_FIELD(1, std::optional<int16_t>, CityId);
    VESK_FIELD(2, CityStatus, Status);
    VESK_FIELD(3, int16_t, Second);
    VESK_FIELD(4, std::string, CityAward);
    VESK_FIELD(5, std::string, BlueFactionName);
    VESK_FIELD(6, int16_t, BlueFactionCount);
    VESK_FIELD(7, std::string, RedFactionName);
    VESK_FIELD(8, int16_t, RedFactionCount);
    VESK_FIELD(9, std::string, Note);
};

struct 攻城战_我的武将 {
    VESK_MESSAGE(SubEventCode, 攻城战_我的武将);
    VESK_FIELD(1, std::vector<SiegeMyAnimalRecord>, Animals);
};

/// Key 3 and 4 only when the general is not idle.
struct 攻城战_我的武将_更新 {
    VESK_MESSAGE(SubEventCode, 攻城战_我的武将_更新);
    VESK_FIELD(1, std::optional<ObjectId>, Id);
    VESK_FIELD(2, CityAnimalStatus, Status);
    VESK_FIELD(3, int16_t, CityId);
    VESK_FIELD(4, int16_t, RemainSecond);
};

struct 攻城战_进攻列表 {
    VESK_MESSAGE(SubEventCode, 攻城战_进攻列表);
    VESK_FIELD(1, std::vector<SiegeAttackerRecord>, Attackers);
};

struct 攻城战_进攻列表_添加 {
    VESK_MESSAGE(SubEventCode, 攻城战_进攻列表_添加);
    VESK_FIELD(1, std::optional<ObjectId>, Id);
    VESK_FIELD(2, int16_t, CityId);
    VESK_FIELD(3, int16_t, ModelId);
    VESK_FIELD(4, CityAnimalStatus, Status);
    VESK_FIELD(5, int16_t, RemainSecond);
    VESK_FIELD(6, std::string, AnimalName);
    VESK_FIELD(7, std::string, FactionName);
    VESK_FIELD(8, std::string, OwnerName);
    VESK_FIELD(9, uint8_t, Star);
    VESK_FIELD(10, int32_t, Power);
};

struct 攻城战_进攻列表_更新 {
    VESK_MESSAGE(SubEventCode, 攻城战_进攻列表_更新);
    VESK_FIELD(1, std::optional<ObjectId>, Id);
    VESK_FIELD(2, int16_t, Index);
    VESK_FIELD(3, int16_t, ModelId);
    VESK_FIELD(4, CityAnimalStatus, Status);
    VESK_FIELD(5, int16_t, RemainSecond);
    VESK_FIELD(6, uint8_t, Star);
    VESK_FIELD(7, int32_t, Power);
};

struct 攻城战_进攻列表_删除 {
    VESK_MESSAGE(SubEventCode, 攻城战_进攻列表_删除);
    VESK_FIELD(1, std::optional<ObjectId>, Id);
};

struct 攻城战_城池战报 {
    VESK_MESSAGE(SubEventCode, 攻城战_城池战报);
    VESK_FIELD(1, std::vector<SiegeBattleLogRecord>, Logs);
};

/// On the main connection: a city of the player's is being attacked.
struct 攻城战_被攻击提醒 {
    VESK_MESSAGE(SubEventCode, 攻城战_被攻击提醒);
    VESK_FIELD(1, std::optional<int16_t>, CityId);
};

}  // namespace push

namespace request {

/// 城池列表 of 3706 is the strategic map's, declared with the map; on this connection its byte is the province.

struct 攻城战_城池列表_我的地盘 {
    VESK_MESSAGE(OperationEventCode, 攻城战_城池列表_我的地盘);
};

struct 攻城战_领取奖励 {
    VESK_MESSAGE(OperationEventCode, 攻城战_领取奖励);
    VESK_FIELD(1, int16_t, CityId);
};

struct 攻城战_获取战力排名 {
    VESK_MESSAGE(OperationEventCode, 攻城战_获取战力排名);
    VESK_FIELD(1, int16_t, CityId);
};

struct 攻城战_进攻列表 {
    VESK_MESSAGE(OperationEventCode, 攻城战_进攻列表);
    VESK_FIELD(1, int16_t, CityId);
};

struct 攻城战_城池详情 {
    VESK_MESSAGE(OperationEventCode, 攻城战_城池详情);
    VESK_FIELD(1, int16_t, CityId);
};

struct 攻城战_我的武将 {
    VESK_MESSAGE(OperationEventCode, 攻城战_我的武将);
};

struct 攻城战_城池战报 {
    VESK_MESSAGE(OperationEventCode, 攻城战_城池战报);
    VESK_FIELD(1, int16_t, CityId);
};

struct 攻城战_观战 {
    VESK_MESSAGE(OperationEventCode, 攻城战_观战);
    VESK_FIELD(1, int16_t, CityId);
};

struct 攻城战_进攻 {
    VESK_MESSAGE(OperationEventCode, 攻城战_进攻);
    VESK_FIELD(1, int16_t, CityId);
    VESK_FIELD(2, ObjectId, AnimalId);
};

struct 攻城战_撤退 {
    VESK_MESSAGE(OperationEventCode, 攻城战_撤退);
    VESK_FIELD(1, ObjectId, AnimalId);
};

struct 攻城战_加速 {
    VESK_MESSAGE(OperationEventCode, 攻城战_加速);
    VESK_FIELD(1, ObjectId, AnimalId);
};

}  // namespace request
}  // namespace vesk
