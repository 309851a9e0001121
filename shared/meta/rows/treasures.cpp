/*
 * Loads divine weapons and artifacts through one shared reader, and holds the rules for raising
 * their level. A `Kind` constant carries what differs between the two: id range, quality, form of
 * the gains and prices. Inserting a row with a new id also creates the matching item under the
 * same id, which is how `TreasureOf` gets back from an item to its row. The gain table has to be
 * filled before the rows are read.
 */
#include "shared/meta/rows/treasures.h"

#include <array>

#include "shared/meta/meta_factory.h"
#include "shared/meta/random_draw.h"
#include "shared/meta/row_reader.h"
#include "shared/meta/rows/items.h"

namespace vesk {
namespace {

/// A value for each of the levels 1 to 5, from which there is a way up.
using PerLevel = std::array<int32_t, 5>;

// Chances are counted in ten-thousandths, so 6800 means about 68%.
constexpr int32_t kCertain = 10000;
// Past the last upgradable level the cost methods return these huge figures instead of failing.
constexpr int32_t kUnreachableAmount = 9999999;
constexpr int32_t kUnreachableSilver = 999999999;
constexpr uint8_t kLastRecycledLevel = 4;
constexpr uint8_t kExchangedLevel = 5;

/// What tells divine weapons from artifacts.
struct Kind {
    PropKind name;
    // Added to the workbook's id, which keeps the item ids of the two kinds apart. Divine weapons
    // have room for 5000 ids before they reach the artifacts' range.
    int first_id;
    QualityTypeCode quality;
    bool gains_vary;
    bool can_polish;
    PerLevel sell_prices;
};

constexpr Kind kDivineWeapon = {
    .name = PropKind::神兵,
    .first_id = 15000,
    .quality = QualityTypeCode::红色,
    .gains_vary = true,
    .can_polish = true,
    .sell_prices = {20000, 40000, 80000, 160000, 320000},
};
constexpr Kind kArtifact = {
    .name = PropKind::仙器,
    .first_id = 20000,
    .quality = QualityTypeCode::金色,
    .gains_vary = false,
    .can_polish = false,
    .sell_prices = {40000, 120000, 360000, 1080000, 3240000},
};

bool CanLevelUp(uint8_t level) {
    // Level 6 is the top: it can be reached from 5 but has no entry in the per-level tables.
    return level >= 1 && level <= PerLevel().size();
}

int32_t AtLevel(uint8_t level, const PerLevel& values, int32_t otherwise) {
    // Level 1 reads entry 0. The check keeps levels 0 and 6 from indexing outside the array.
    return CanLevelUp(level) ? values[level - 1] : otherwise;
}

std::string_view Numeral(uint8_t level) {
    constexpr std::array kNumerals = {"一", "二", "三", "四", "五", "六"};
    // A level outside 1 to 6 shows the first numeral.
    return kNumerals[level >= 1 && level <= kNumerals.size() ? level - 1 : 0];
}

/// "gain:min:max|…" if the kind's gains vary, else "gain:value|…".
std::vector<GainRange> ParseGainRanges(const Kind& kind, int16_t id, std::string_view text, const MetaLog& log) {
    std::vector<GainRange> ranges;
    for (const std::string_view piece : Split(text, "|")) {
        const auto parts = PartsOf(piece, ":", kind.gains_vary ? 3 : 2);
        const auto min = NumberOf<int32_t>(parts[1]);
        // A fixed gain is stored as a range of equal ends: "x:5" becomes 5 to 5, while "x:3:8" of
        // a varying kind becomes 3 to 8.
        const auto max = kind.gains_vary ? NumberOf<int32_t>(parts[2]) : min;
        // An unknown gain is logged and left out; the rest of the list still loads.
        if (const auto gain = MetaTable<GainObject>::ByName(parts[0])) {
            ranges.push_back({gain, min, max});
        } else {
            log("未找到{0}的增益类型:{1},id={2}", kind.name, parts[0], id);
        }
    }
    return ranges;
}

void Read(Treasure& row, const Kind& kind, const RowReader& reader, const MetaLog& log) {
    // Workbook id 12 becomes 15012 for a divine weapon and 20012 for an artifact. The sum has to
    // fit an int16_t, so artifact ids may go up to 12767.
    row.PropTypeId = static_cast<int16_t>(reader.ReadStreamShort(0) + kind.first_id);
    row.Name = reader.Text(1);
    row.Level = reader.ReadStreamByte(2);
    row.LevelLimit = reader.ReadStreamByte(3);
    row.Desc = reader.Text(4);
    row.Part = reader.Lenient<EquipmentPartTypeCode>(5);
    // An unknown part is reported, but the row goes on loading.
    if (!IsEnumMember(row.Part)) log("神兵部位错误，ID={0}", row.PropTypeId);
    row.Icon = reader.Text(6);
    row.GainRanges = ParseGainRanges(kind, row.PropTypeId, reader.Text(7), log);
    row.Styles = CommonTools::ReadStyles(reader.Text(8));
    row.Env = reader.Lenient<EquipmentEnv>(9);
    row.PveGains = MetaFactory::ParseGain(reader.Text(10), log);
    row.WeaponEffectType = reader.Lenient<WeaponEffectType>(11);
}

std::vector<PropMenuCode> ActionsOf(const Treasure& row, const Kind& kind) {
    using enum PropMenuCode;
    const bool ordinary = row.Env == EquipmentEnv::普通;
    std::vector actions = {装备, 升级, 炼化};
    // The menu depends on environment, kind and level. An ordinary divine weapon of level 5 gets
    // 重铸, 精炼 and 兑换 but not 回收, which ends at level 4; an artifact like it lacks 精炼 too.
    if (ordinary || row.Env == EquipmentEnv::PVE套装) actions.push_back(重铸);
    if (ordinary && kind.can_polish) actions.push_back(精炼);
    if (row.Level <= kLastRecycledLevel) actions.push_back(回收);
    if (ordinary && row.Level == kExchangedLevel) actions.push_back(兑换);
    return actions;
}

void AddItem(const Treasure& row, const Kind& kind) {
    // The item's name ends in the workbook id, so rows that share a name still get distinct items.
    // The price follows the level: a divine weapon of level 3 sells for 80000, one of level 6 for
    // 0.
    MetaTable<PropObject>::Insert(std::make_shared<PropObject>(PropObject{
        .Id = row.PropTypeId,
        .Name = Format("{0}{1}", row.Name, row.PropTypeId - kind.first_id),
        .Icon = row.Icon,
        .Desc = row.Desc,
        .Enable = true,
        .FunctionTypeName = EnumName(kind.name),
        .Quality = kind.quality,
        .Category1 = EnumName(kind.name),
        .ActionCodes = ActionsOf(row, kind),
        .FromItems = {{PropFromCode::挑战神将, "随机神兵"}},
        .SellPrice = AtLevel(row.Level, kind.sell_prices, 0),
    }));
}

}  // namespace

void SBObject::LoadFromReader(const RowReader& reader, const MetaLog& log) {
    Read(*this, kDivineWeapon, reader, log);
}

bool SBObject::Insert(const MetaRow<SBObject>& row, const MetaLog&) {
    // A replaced row leaves the item from the first insert untouched.
    if (MetaTable<SBObject>::Replace(row)) AddItem(*row, kDivineWeapon);
    return true;
}

std::string SBObject::DisplayName() const {
    return Format("{0}级神兵", Numeral(Level));
}

int32_t SBObject::GetLevelUpBTAmount() const {
    return CanLevelUp(Level) ? 1 : kUnreachableAmount;
}

int32_t SBObject::GetLevelUpSilver() const {
    return CanLevelUp(Level) ? 100000 : kUnreachableSilver;
}

bool SBObject::GetLevelUpRandomResult(const MetaLog& log, int32_t luck_amount) const {
    const int32_t draw = DrawBelow(1, kCertain);
    log("神兵升级 随机数={0},等级={1},luckAmount={2}", draw, Level, luck_amount);
    // Held in 64 bits so that adding the luck can't overflow.
    const int64_t chance = AtLevel(Level, {kCertain, 6800, 3300, 1600, 1000}, 0);
    // Luck widens the winning range: at level 2 a luck of 500 lets draws up to 7300 succeed. The
    // level check comes first, since at level 6 luck alone could otherwise win against a chance of
    // 0.
    if (!CanLevelUp(Level) || draw > chance + luck_amount) return false;
    log("命中{0}级,luckAmount={1}", Level, luck_amount);
    return true;
}

void XQObject::LoadFromReader(const RowReader& reader, const MetaLog& log) {
    Read(*this, kArtifact, reader, log);
}

bool XQObject::Insert(const MetaRow<XQObject>& row, const MetaLog&) {
    if (MetaTable<XQObject>::Replace(row)) AddItem(*row, kArtifact);
    return true;
}

std::string XQObject::DisplayName() const {
    return Format("{0}阶仙器", Numeral(Level));
}

int32_t XQObject::GetLevelUpBTAmount() const {
    return AtLevel(Level, {1, 5, 10, 20, 50}, kUnreachableAmount);
}

int32_t XQObject::GetLevelUpSilver() const {
    return AtLevel(Level, {100000, 500000, 1000000, 2000000, 5000000}, kUnreachableSilver);
}

bool XQObject::GetLevelUpRandomResult(const MetaLog& log) const {
    // An artifact never fails below its last level; the draw is only reported.
    log("仙器升级 随机数={0},等级={1}", DrawBelow(1, kCertain), Level);
    if (!CanLevelUp(Level)) return false;
    log("命中{0}级", Level);
    return true;
}

// The kind decides which table the id is looked up in; other kinds of item give null.
MetaRow<Treasure> TreasureOf(const PropObject& prop) {
    if (prop.Kind() == PropKind::神兵) return MetaTable<SBObject>::ById(prop.Id);
    if (prop.Kind() == PropKind::仙器) return MetaTable<XQObject>::ById(prop.Id);
    return nullptr;
}

std::set<EquipmentStyle> CommonTools::ReadStyles(std::string_view text) {
    std::set<EquipmentStyle> styles;
    for (const std::string_view piece : Split(text, "|")) {
        // A piece may be a style's name or its number, so both readings are tried. The set absorbs
        // duplicates, and a piece that is neither is skipped silently.
        if (const auto style = ParseEnum<EquipmentStyle>(piece)) styles.insert(*style);
        if (const auto number = Parse<uint8_t>(piece)) styles.insert(static_cast<EquipmentStyle>(*number));
    }
    return styles;
}

}  // namespace vesk
