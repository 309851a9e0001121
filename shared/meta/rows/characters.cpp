/*
 * Turns workbook cells into player-class rows and experience rows, and allocated points into
 * attributes. A class row finds its model and its two skills by name while it loads, so the model
 * and spell tables have to be filled before it. A name that is not found is logged and leaves that
 * pointer null, and the row is still read to its end.
 */
#include "shared/meta/rows/characters.h"

#include "shared/meta/row_reader.h"

namespace vesk {
namespace {

// Also fixes the column layout below: the character stages take columns 2 to 7, so the next block
// starts at 8.
constexpr uint8_t kStages = 6;

/// Wraps at 32 bits.
int32_t Grown(int64_t base, int64_t per_point, int32_t points) {
    // Base and rate are 64-bit, so the sum is formed wide and only this cast narrows it. With 3
    // points, 200 + 50 * 3 gives 350.
    return static_cast<int32_t>(base + per_point * points);
}

std::map<uint8_t, int64_t> ReadStages(const RowReader& reader, size_t first_column) {
    std::map<uint8_t, int64_t> stages;
    for (uint8_t stage = 0; stage < kStages; ++stage) stages[stage] = reader.Long(first_column + stage);
    return stages;
}

}  // namespace

void CharacterObject::LoadFromReader(const RowReader& reader, const MetaLog& log) {
    Id = reader.Byte(0);
    CharacterName = reader.Text(1);
    Race = reader.Lenient<RaceTypeCode>(2);
    Desc = reader.Text(3);
    Gender = reader.Lenient<GenderTypeCode>(4);
    ModelMeta = MetaTable<ModelObject>::ByName(reader.Text(5));
    if (!ModelMeta) log("*** 角色模型未找到{0},{1}", CharacterName, reader.Text(5));
    Skill1 = MetaTable<SpellObject>::ByName(reader.Text(6));
    if (!Skill1) log("*** 角色技能1未找到{0},{1}", CharacterName, reader.Text(6));
    Skill2 = MetaTable<SpellObject>::ByName(reader.Text(7));
    if (!Skill2) log("*** 角色技能2未找到{0},{1}", CharacterName, reader.Text(7));
    RaceDesc1 = reader.Text(8);
    RaceDesc2 = reader.Text(9);
    RaceDesc3 = reader.Text(10);
    RaceDesc4 = reader.Text(11);
    Enable = reader.Yes(12);
}

CharacterObject::Attributes CharacterObject::CalculateAttribute(int32_t hp_points, int32_t mp_points, int32_t ap_points,
                                                                int32_t sp_points) {
    return {Grown(200, 50, hp_points), Grown(200, 50, mp_points), Grown(60, 10, ap_points), Grown(20, 2, sp_points)};
}

void ExpMatrixObject::LoadFromReader(const RowReader& reader, const MetaLog&) {
    Id = reader.ReadStreamInt(0);
    Level = reader.ReadStreamInt(1);
    CharacterStage = ReadStages(reader, 2);
    AnimalStage = ReadStages(reader, 8);
    // Buddies have no columns of their own; they level at the generals' rate.
    BuddyStage = AnimalStage;
}

}  // namespace vesk
