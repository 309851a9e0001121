#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "shared/codes/character_codes.h"
#include "shared/meta/meta_table.h"
#include "shared/meta/rows/generals.h"
#include "shared/meta/rows/models.h"
#include "shared/model/value_types.h"

namespace vesk {

/// A command that a unit can give in battle: an attack, a skill, the use of an item.
struct BattleInstructionObject {
    int32_t Id = 0;
    std::string SkillName;
    std::string Desc;
    std::string Category;
    std::string Icon;
    std::string Effect;
    bool IsAOE = false;   ///< it reaches a whole side
    bool IsGain = false;  ///< it is aimed at the own side
    std::string Tag;

    static constexpr auto kName = &BattleInstructionObject::SkillName;

    void LoadFromReader(const RowReader& reader, const MetaLog& log);
};

struct SkillLevel {
    MetaRow<BattleInstructionObject> Instruction;
    uint8_t Level = 0;
};

/// A unit that the server controls in battle.
struct PveAiObject {
    int32_t Id = 0;
    std::string Name;
    std::string Desc;
    MetaRow<ModelObject> Model;
    int32_t Hp = 0, Mp = 0, Ap = 0, Sp = 0, Defense = 0, Mf = 0;
    float Level = 0;
    std::vector<IntItem> Gains;
    std::vector<SkillLevel> Skills;
    uint8_t Star = 0;
    AnimalQualityTypeCode QualityTypeCode{};

    /// Only a bad id fails the row; after any other bad cell it keeps what it has read.
    void LoadFromReader(const RowReader& reader, const MetaLog& log);
};

/// A line-up of such units.
struct BattleUnitSetObject {
    int16_t Id = 0;
    std::string Name;
    /// The back row and the front row; an empty seat is null.
    MetaRow<PveAiObject> B1, B2, B3, B4, B5;
    MetaRow<PveAiObject> F1, F2, F3, F4, F5;
    int32_t Exp = 0;
    std::any IqType;  ///< one of the server's behaviours, so empty here
    std::string UnitName;
    MetaRow<ModelObject> ModelMeta;

    void LoadFromReader(const RowReader& reader, const MetaLog& log);
};

/// A mirror opponent and the general at its side.
struct MirrorObject {
    int32_t Id = 0;
    uint8_t Level = 0;
    int32_t Ap = 0, Hp = 0, Mp = 0, Sp = 0, Df = 0, Mf = 0;
    MetaRow<AnimalObject> Animal;
    uint8_t AnimalStar = 0;
    int32_t AnimalAp = 0, AnimalHp = 0, AnimalMp = 0, AnimalSp = 0, AnimalDf = 0, AnimalMf = 0;
    std::vector<IntItem> AnimalGains, MirrorGains;
    std::string MirrorName;

    void LoadFromReader(const RowReader& reader, const MetaLog& log);
};

/// A training dummy.
struct MuzhuangObject {
    uint8_t Id = 0;
    std::string Name;
    int16_t BattleTypeId = 0;

    void LoadFromReader(const RowReader& reader, const MetaLog& log);
};

/// A band of Yellow Turban rebels.
struct HuangJinZeiObject {
    int16_t Id = 0;
    std::string FactionName;
    std::vector<MetaRow<PveAiObject>> AiGroup;  ///< null where an id names no unit
    int32_t GoldAmount = 0;

    void LoadFromReader(const RowReader& reader, const MetaLog& log);
};

}  // namespace vesk
