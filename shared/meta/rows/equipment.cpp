/*
 * Reads plain equipment and the refining ranges from their workbooks, and gives each new piece of
 * equipment a matching item. Gains are resolved by name during loading, so the gain table has to
 * be filled first. Names that match no gain, quality or part are logged and left out, while the
 * rest of the row is kept. Inserting an equipment row is what links it to the item table: both
 * rows carry the same id.
 */
#include "shared/meta/rows/equipment.h"

#include <optional>

#include "shared/meta/row_reader.h"
#include "shared/meta/rows/items.h"

namespace vesk {
namespace {

// Shifts workbook ids into a range of their own among the items: 5 becomes 10005. The sum must fit
// an int16_t, so a workbook id can be 22767 at most.
constexpr int kFirstEquipmentId = 10000;

/// "gain=min-max-min-max-weight"
std::optional<RefineRange> ParseRefineRange(std::string_view piece, const MetaLog& log) {
    // The name is looked up before the numbers are touched, so an unknown gain costs only its own
    // piece and its numbers go unread.
    const std::string_view name = Split(piece, "=").front();
    RefineRange range{.Gain = MetaTable<GainObject>::ByName(name)};
    if (!range.Gain) {
        log("RefineAttributeObject 错误的炼化属性:{0}", name);
        return std::nullopt;
    }
    // For "x=1-5-6-9-100" the normal range is 1 to 5, the high range 6 to 9 and the weight 100.
    // The dash separates the numbers, so none of them can be negative.
    const auto numbers = PartsOf(PartsOf(piece, "=", 2)[1], "-", 5);
    size_t index = 0;
    // The order of this list is the order of the numbers in the cell.
    for (int32_t* field : {&range.NormalMin, &range.NormalMax, &range.HighMin, &range.HighMax, &range.Weight}) {
        *field = NumberOf<int32_t>(numbers[index++]);
    }
    return range;
}

}  // namespace

void EquipmentObject::LoadFromReader(const RowReader& reader, const MetaLog& log) {
    Id = static_cast<int16_t>(reader.ReadStreamShort(0) + kFirstEquipmentId);
    Name = reader.String(1);
    Level = reader.ReadStreamInt(2);
    Quality = reader.Strict<QualityTypeCode>(3);
    Desc = reader.String(4);
    Part = reader.Strict<EquipmentPartTypeCode>(5);
    Icon = reader.String(6);
    AnimalBaseGain = ParseGain(reader.RequiredString(7), log);
    AnimalLevelUpPrice = reader.ReadStreamInt(8);
    AnimalLevelUpProps = ParseProps(reader.String(9), log);
    PlayerBaseGain = ParseGain(reader.RequiredString(10), log);
    PlayerLevelUpPrice = reader.ReadStreamInt(11);
    PlayerLevelUpProps = ParseProps(reader.String(12), log);
}

// The item is added only when Replace reports a new id. For an id already in the table the
// equipment row changes and the item is left as it was. The result is true in both cases.
bool EquipmentObject::Insert(const MetaRow<EquipmentObject>& row, const MetaLog&) {
    if (MetaTable<EquipmentObject>::Replace(row)) {
        // Fields not named here keep PropObject's defaults, such as a Stack of 1 and a SellPrice
        // of 0.
        MetaTable<PropObject>::Insert(std::make_shared<PropObject>(PropObject{
            .Id = row->Id,
            .Name = row->Name,
            .Icon = row->Icon,
            .Desc = row->Desc,
            .Enable = true,
            .FunctionTypeName = EnumName(PropKind::普通装备),
        }));
    }
    return true;
}

// The level has to match exactly; a level between two rows does not fall back to the lower one.
MetaRow<EquipmentObject> EquipmentObject::Find(EquipmentPartTypeCode part, int32_t level) {
    return MetaTable<EquipmentObject>::First([&](const auto& row) { return row.Part == part && row.Level == level; });
}

std::vector<IntItem> EquipmentObject::ParseGain(std::string_view text, const MetaLog& log) {
    std::vector<IntItem> gains;
    GainObject::AddFrom(text, gains, [&](std::string_view name) { log("装备里发现了错误的属性: {0}", name); });
    return gains;
}

std::vector<RandomEquipRequirementItem> EquipmentObject::ParseProps(std::string_view text, const MetaLog& log) {
    return PiecesOf<RandomEquipRequirementItem>(text, "#", 3,
                                                [&](const auto& parts) -> std::optional<RandomEquipRequirementItem> {
                                                    // Both numbers are converted before the quality is
                                                    // checked, so they must be valid even in a piece
                                                    // that is then dropped for its quality.
                                                    const auto min = NumberOf<int32_t>(parts[1]);
                                                    const auto max = NumberOf<int32_t>(parts[2]);
                                                    const auto quality = MemberOf<QualityTypeCode>(parts[0]);
                                                    if (!quality) {
                                                        log("装备里发现了错误的品质: {0}", parts[0]);
                                                        return std::nullopt;
                                                    }
                                                    return RandomEquipRequirementItem{*quality, min, max};
                                                });
}

void RefineAttributeObject::LoadFromReader(const RowReader& reader, const MetaLog& log) {
    Id = reader.ReadStreamInt(0);
    // The id is read outside this block, so its error reaches the caller. Inside, the order of
    // reading decides what survives: a bad LevelMin leaves the part and the ranges at their
    // defaults, while a bad third range keeps the first two.
    try {
        Category = reader.String(1);
        LevelMin = reader.ReadStreamInt(2);
        if (const auto part = MemberOf<EquipmentPartTypeCode>(reader.Text(3))) {
            Part = *part;
        } else {
            log("RefineAttributeObject 错误的部位:{0}", reader.Text(3));
        }
        // Split hands out views into this text, so it needs a named variable that outlives the
        // loop.
        const std::string ranges = reader.RequiredString(4);
        for (const std::string_view piece : Split(ranges, "#")) {
            if (auto range = ParseRefineRange(piece, log)) RefineRanges.push_back(std::move(*range));
        }
    } catch (const WorkbookError&) {
        log("RefineAttributeObject 解析第{0}行出错", Id);
    }
}

}  // namespace vesk
