/*
 * Fills the rows that describe fights: instructions, single units, line-ups, mirrors and others.
 * References to models, units and animals are resolved while a row is read and come out null if
 * the target is not loaded yet, so those tables have to come first. Attribute blocks are read by
 * walking a list of field pointers alongside a running column, which makes the order of each list
 * part of the sheet's format.
 */
#include "shared/meta/rows/battles.h"

#include <algorithm>

#include "shared/meta/meta_factory.h"
#include "shared/meta/row_reader.h"

namespace vesk {
namespace {

// The workbook counts on past the last star for the two qualities above.
constexpr uint8_t kMostStars = 5;
constexpr uint8_t kDivineStars = 6;
constexpr uint8_t kImmortalStars = 7;

}  // namespace

void BattleInstructionObject::LoadFromReader(const RowReader& reader, const MetaLog&) {
    Id = reader.ReadStreamInt(0);
    SkillName = reader.String(1);
    Desc = reader.String(2);
    Category = reader.String(3);
    Icon = reader.String(4);
    // Compared with the exact text: an empty cell or other wording gives false, and a number
    // throws.
    IsAOE = reader.String(5) == "群法";
    IsGain = reader.String(6) == "友方";
    Effect = reader.String(7);
    Tag = reader.String(8);
}

void PveAiObject::LoadFromReader(const RowReader& reader, const MetaLog& log) {
    // Read outside the try: a bad id fails the row and ends the load, while a later bad cell is
    // logged under this id and the row keeps what it has.
    Id = reader.Int(0);
    try {
        Name = reader.Text(1);
        Desc = reader.Text(2);
        Model = MetaTable<ModelObject>::ByName(reader.Text(3));
        // Leaves without a throw, so the row does not fail, but its level, attributes, gains,
        // skills and stars keep their defaults.
        if (!Model) return log("战斗单位模型不存在 {0}", Name);
        Level = reader.Float(4);
        size_t column = 5;
        // Columns 5 to 10, from Hp to Mf. MirrorObject lists its attributes in another order, with
        // Ap first.
        for (int32_t* attribute : {&Hp, &Mp, &Ap, &Sp, &Defense, &Mf}) *attribute = reader.Int(column++);
        Gains = MetaFactory::ParseGain(reader.Text(11), log);
        Skills = MetaFactory::ParseSkill(reader.TextOrEmpty(12), log);
        const uint8_t stars = reader.Byte(13);
        // 3 stays 3 stars; 6 and 7 both become 5 stars and set the quality instead.
        Star = std::min(stars, kMostStars);
        if (stars == kDivineStars) QualityTypeCode = AnimalQualityTypeCode::神将;
        if (stars == kImmortalStars) QualityTypeCode = AnimalQualityTypeCode::仙将;
    } catch (const WorkbookError& error) {
        log("解析战斗单位出错啦:{0},message={1}", Id, error.what());
    }
}

void BattleUnitSetObject::LoadFromReader(const RowReader& reader, const MetaLog& log) {
    Id = reader.Short(0);
    Name = reader.Text(1);
    // With no units loaded, columns 2 to 11 are not read at all and the seats stay as they are.
    // Otherwise each of them must hold a number, and an id without a unit gives a null seat.
    if (!MetaTable<PveAiObject>::ItemList().empty()) {
        size_t column = 2;
        for (auto* seat : {&B1, &B2, &B3, &B4, &B5, &F1, &F2, &F3, &F4, &F5}) {
            *seat = MetaTable<PveAiObject>::ById(reader.Int(column++));
        }
    }
    Exp = reader.Int(12);
    reader.Text(13);  // the behaviour's name, which must be there
    UnitName = reader.String(14);
    ModelMeta = MetaTable<ModelObject>::ByName(reader.String(15));
    // A missing model is logged but does not fail the row.
    if (!ModelMeta) log("战斗组合,模型不存在 {0},{1}", Id, reader.String(15));
}

void MirrorObject::LoadFromReader(const RowReader& reader, const MetaLog& log) {
    Id = reader.Int(0);
    Level = reader.Byte(1);
    size_t column = 2;
    for (int32_t* attribute : {&Ap, &Hp, &Mp, &Sp, &Df, &Mf}) *attribute = reader.Int(column++);
    MirrorGains = MetaFactory::ParseGain(reader.Text(8), log);
    MirrorName = reader.Text(9);
    const std::string animal_name = reader.Text(10);
    AnimalStar = reader.Byte(11);
    // Starts again at 12, because the name and the star stand between the two blocks; this one
    // takes columns 12 to 17.
    column = 12;
    for (int32_t* attribute : {&AnimalAp, &AnimalHp, &AnimalMp, &AnimalSp, &AnimalDf, &AnimalMf}) {
        *attribute = reader.Int(column++);
    }
    AnimalGains = MetaFactory::ParseGain(reader.Text(18), log);
    Animal = MetaTable<AnimalObject>::ByName(animal_name);
    if (!Animal) log("镜像 武将不存在 {0}", animal_name);
}

void MuzhuangObject::LoadFromReader(const RowReader& reader, const MetaLog&) {
    Id = reader.Byte(0);
    Name = reader.Text(1);
    BattleTypeId = reader.Short(2);
}

void HuangJinZeiObject::LoadFromReader(const RowReader& reader, const MetaLog&) {
    Id = reader.Short(0);
    FactionName = reader.Text(1);
    // Held in a variable because the pieces from Split point into it; they must not outlive the
    // text.
    const std::string units = reader.Text(2);
    for (const std::string_view unit : Split(units, "#")) {
        // An unknown id adds a null entry, so "12#15" gives two entries whether or not both units
        // are loaded. A piece that is not a number fails the row.
        AiGroup.push_back(MetaTable<PveAiObject>::ById(NumberOf<int32_t>(unit)));
    }
    GoldAmount = reader.Int(3);
}

}  // namespace vesk
