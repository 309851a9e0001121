/*
 * Holds the records of a character and of what hangs on it: position, equipment slots, titles,
 * office and payments. PlayerDetail is the part that the stored character and the push about the
 * hero share; PlayerEntity extends it with what only the stored one has. Members with a number are
 * keyed fields, while the plain ones have no key. Most records point to their player by an
 * ObjectId, and equipment slots hold the fitted items themselves.
 */
#pragma once

#include "shared/codes/battle_codes.h"
#include "shared/codes/character_codes.h"
#include "shared/codes/social_codes.h"
#include "shared/model/items.h"
#include "shared/model/value_types.h"

// A player's character, and what belongs to it.

namespace vesk {

struct PlayerPosition {
    VESK_RECORD(PlayerPosition);
    uint8_t MapId = 0;
    float X = 0;
    float Y = 0;
};

/// What the character's record and the push that describes the hero both hold, under the keys of `PlayerEntityCode`.
struct PlayerDetail : EntityBase {
    VESK_DERIVED_RECORD(PlayerDetail, EntityBase);
    VESK_FIELD(1, int32_t, UserId);
    // A number, unlike the PlayerId of PlayerBaseInfo and of the official positions, which is an
    // ObjectId.
    VESK_FIELD(2, int32_t, PlayerId);
    VESK_FIELD(3, std::string, Name);
    VESK_FIELD(4, uint8_t, CharacterType);  ///< the class
    VESK_FIELD(5, int32_t, Level);
    VESK_FIELD(6, int64_t, Exp);
    VESK_FIELD(7, int64_t, ExpMax);
    VESK_FIELD(8, uint8_t, MapId);
    // Whole cells from 0 to 255; PlayerPosition holds the same pair as floats, so a fraction is
    // lost on the way here.
    VESK_FIELD(9, uint8_t, X);
    VESK_FIELD(10, uint8_t, Y);
    VESK_FIELD(11, std::vector<IntItem>, Gains);
    VESK_FIELD(20, int32_t, PlayerPower);
    VESK_FIELD(22, int32_t, TotalPower);
    VESK_FIELD(23, std::string, Title);
    VESK_FIELD(24, CountryTypeCode, Country);
    VESK_FIELD(26, std::vector<ByteItem>, RandomSpells);  ///< the talents: spell id and level
    VESK_FIELD(31, uint8_t, Stage);                       ///< rebirths: 0, 1 or 2
    VESK_FIELD(35, int16_t, ModelId);                     ///< the skin; 0 for the class's own look
};

// The character as stored. Its keys fill gaps that PlayerDetail leaves, such as 13, 15 and 34, so
// a new key must be free in both structs: 12 is, while 20 is already PlayerPower.
struct PlayerEntity : PlayerDetail {
    VESK_DERIVED_RECORD(PlayerEntity, PlayerDetail);
    VESK_FIELD(13, CreatureAttribute, Attribute);
    VESK_FIELD(15, DateTime, CreatedAt);
    VESK_FIELD(16, DateTime, UpdatedAt);
    VESK_FIELD(18, int32_t, Charm);
    VESK_FIELD(19, int32_t, TotalCost);
    VESK_FIELD(21, bool, Online);
    VESK_FIELD(34, std::vector<IntItem>, PveGains);
    VESK_FIELD(36, int32_t, ServerId);
    // Three numbered sets of saved spells, each with its unsaved counterpart below. They are
    // separate from the keyed RandomSpells of the base, and a change to one does not reach the
    // other by itself.
    std::vector<ByteItem> RandomSpells1;
    std::vector<ByteItem> RandomSpells2;
    std::vector<ByteItem> RandomSpells3;
    std::vector<ByteItem> UnSavedSpellList1;
    std::vector<ByteItem> UnSavedSpellList2;
    std::vector<ByteItem> UnSavedSpellList3;
    uint8_t RandomSpellsNumber = 0;
    FactionNationType FactionNation{};
    vesk::WeaponEffectType WeaponEffectType{};
    // Empty means that no position is known, which differs from a PlayerPosition of zeros: that is
    // a point on map 0.
    std::optional<PlayerPosition> Position;
    int32_t OriginalServerId = 0;
    std::string OriginalServerName;
    bool IsVirtual = false;
};

/// A short card of a player.
struct PlayerBaseInfo {
    VESK_RECORD(PlayerBaseInfo);
    VESK_FIELD(1, ObjectId, PlayerId);
    VESK_FIELD(2, std::string, PlayerName);
    VESK_FIELD(3, std::string, FactionName);
    VESK_FIELD(4, int32_t, Level);
    VESK_FIELD(5, int16_t, ModelId);
};

/// An official position and its holder.
struct PlayerOfficialPositionItemEntity : EntityBase {
    VESK_DERIVED_RECORD(PlayerOfficialPositionItemEntity, EntityBase);
    VESK_FIELD(2, ObjectId, PlayerId);  ///< empty while the position is vacant
    VESK_FIELD(3, std::string, PlayerName);
    VESK_FIELD(4, std::string, FactionName);
    VESK_FIELD(5, int32_t, Level);
    VESK_FIELD(6, int64_t, Power);
    VESK_FIELD(7, uint8_t, PositionId);
    VESK_FIELD(10, int16_t, ModelId);
    VESK_FIELD(11, std::string, BattleId);
    ObjectId FactionId;
    // Starts at the moment the object is made, so a record read back from storage needs its old
    // time put over it.
    DateTime CreatedAt = DateTime::Now();
};

/// One equipment slot of a character.
struct PlayerEquipmentEntity : EntityBase {
    VESK_DERIVED_RECORD(PlayerEquipmentEntity, EntityBase);
    VESK_FIELD(1, ObjectId, OwnerId);
    VESK_FIELD(2, uint8_t, Part);  ///< an EquipmentPartTypeCode
    VESK_FIELD(3, int32_t, Level);
    // The slot of a general has no such field; the other keys, 1, 2, 3, 6 and 13, mean the same in
    // both.
    VESK_FIELD(5, std::vector<IntItem>, UnSavedRefineGains);
    VESK_FIELD(6, std::vector<IntIntItem>, LevelUpPropList);
    VESK_FIELD(13, int32_t, GemstoneLevel);
    // The whole item by value, not a reference: a later change to the same stack held elsewhere
    // does not show here. Empty when nothing is fitted.
    std::optional<PropEntity> SBPropEntity;  ///< the fitted divine weapon
    std::optional<PropEntity> XQPropEntity;  ///< the fitted artifact
    bool IsVirtual = false;
};

struct TitleEntity : EntityBase {
    VESK_DERIVED_RECORD(TitleEntity, EntityBase);
    VESK_FIELD(1, ObjectId, OwnerId);
    VESK_FIELD(2, std::string, Title);
    VESK_FIELD(3, std::string, Content);
    VESK_FIELD(4, bool, Active);
    VESK_FIELD(5, int32_t, TypeId);
    VESK_FIELD(6, int32_t, ServerId);
    VESK_FIELD(7, std::string, ServerName);
};

struct VIPEntity : EntityBase {
    VESK_DERIVED_RECORD(VIPEntity, EntityBase);
    VESK_FIELD(1, uint8_t, Level);
    VESK_FIELD(2, int32_t, PayRMB);
    VESK_FIELD(3, int32_t, PayYB);
    VESK_FIELD(4, int32_t, DonateYB);
    VESK_FIELD(5, int32_t, ReturnYB);
    VESK_FIELD(6, DateTime, CreatedAt);
    // Starts at the current time, while CreatedAt does not and has to be set.
    VESK_FIELD(7, DateTime, UpdatedAt, DateTime::Now());
};

struct RobotEntity : EntityBase {
    VESK_DERIVED_RECORD(RobotEntity, EntityBase);
    ObjectId CreatorId;
};

/// A named path across the maps.
struct PathNodeEntity : EntityBase {
    VESK_DERIVED_RECORD(PathNodeEntity, EntityBase);
    std::string Key;
    // Each node names its own map, so one path can lead from map to map.
    std::vector<PlayerPosition> Nodes;
};

}  // namespace vesk
