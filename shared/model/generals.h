#pragma once

#include "shared/codes/battle_codes.h"
#include "shared/codes/character_codes.h"
#include "shared/model/items.h"
#include "shared/model/value_types.h"

// Generals, which the protocol calls animals.

namespace vesk {

/// The levels that training can give an attribute of a general, and what the next level costs in silver from
/// `level`: the server charges it, the generals screen says it beforehand.
inline constexpr uint8_t kTopTraining = 10;
constexpr int64_t TrainingCost(uint8_t level) {
    return 1000 * (int64_t{level} + 1);
}

struct AnimalEntity : EntityBase {
    VESK_DERIVED_RECORD(AnimalEntity, EntityBase);
    VESK_FIELD(1, int16_t, AnimalTypeId);
    VESK_FIELD(2, std::string, NickName);
    VESK_FIELD(3, int32_t, Level);
    VESK_FIELD(4, bool, Active);  ///< set to fight
    VESK_FIELD(5, ObjectId, OwnerId);
    VESK_FIELD(6, int64_t, Exp);
    VESK_FIELD(7, int64_t, ExpMax);
    VESK_FIELD(8, int16_t, Growth);
    VESK_FIELD(9, int32_t, Score);
    VESK_FIELD(10, uint8_t, Star);
    VESK_FIELD(11, CreatureAttribute, Attribute);
    VESK_FIELD(12, std::vector<IntItem>, Gains);
    VESK_FIELD(13, std::vector<ByteItem>, FixSpells);
    VESK_FIELD(14, std::vector<ByteItem>, RandomSpells);
    VESK_FIELD(20, int32_t, Fragment);
    VESK_FIELD(21, int32_t, FragmentConsume);  ///< what the next star takes
    VESK_FIELD(22, bool, FollowMe);
    VESK_FIELD(23, int32_t, AnimalPower);
    VESK_FIELD(24, bool, ReceiveExp);
    VESK_FIELD(25, uint8_t, XL_HP);  ///< this and the next four: levels of training
    VESK_FIELD(26, uint8_t, XL_SP);
    VESK_FIELD(27, uint8_t, XL_AP);
    VESK_FIELD(28, uint8_t, XL_IDF);
    VESK_FIELD(29, uint8_t, XL_IMF);
    VESK_FIELD(30, uint8_t, Quality);
    VESK_FIELD(31, std::vector<uint8_t>, TeamTypeList);
    VESK_FIELD(32, uint8_t, HeroRank);
    VESK_FIELD(33, std::vector<IntItem>, PveGains);
    VESK_FIELD(34, std::vector<ByteItem>, RandomSpells2);
    VESK_FIELD(35, int16_t, ModelId);
    vesk::WeaponEffectType WeaponEffectType{};
    TeamPositionCode TeamPosition{};
    uint8_t ActiveRandomSpellId = 0;
    bool IsVirtual = false;

    /// 1 or 2.
    uint8_t GetActiveRandomSpellId() const { return ActiveRandomSpellId == 2 ? 2 : 1; }
    const std::vector<ByteItem>& GetActiveRandomSpells() const {
        return ActiveRandomSpellId == 2 ? RandomSpells2 : RandomSpells;
    }
    int32_t GetHash() const;
};

/// One equipment slot of a general.
struct AnimalEquipmentEntity : EntityBase {
    VESK_DERIVED_RECORD(AnimalEquipmentEntity, EntityBase);
    VESK_FIELD(1, ObjectId, OwnerId);
    VESK_FIELD(2, uint8_t, Part);  ///< an EquipmentPartTypeCode
    VESK_FIELD(3, int32_t, Level);
    VESK_FIELD(6, std::vector<IntIntItem>, LevelUpPropList);
    VESK_FIELD(13, int32_t, GemstoneLevel);
    std::optional<PropEntity> SBPropEntity;
    std::optional<PropEntity> XQPropEntity;
};

/// A reroll of a general's spells that waits to be saved.
struct AnimalRandomSpellEntity : EntityBase {
    VESK_DERIVED_RECORD(AnimalRandomSpellEntity, EntityBase);
    VESK_FIELD(5, std::vector<ByteItem>, UnSavedSpellList);
    VESK_FIELD(6, std::vector<IntIntItem>, PropList);
    CountryTypeCode Country{};
};

}  // namespace vesk
