/*
 * Loads items, together with the places they come from and the menu actions they offer, and gives
 * their display names and colours. Sources that name an activity or an NPC take their icon from
 * that row, so those tables have to be filled before the items. Loading an item is tolerant: an
 * unknown action or source is reported and dropped. Parsing an item list is strict and throws,
 * because it yields either the complete list or nothing.
 */
#include "shared/meta/rows/items.h"

#include <optional>

#include "foundation/log/log.h"
#include "shared/meta/row_reader.h"
#include "shared/meta/rows/activities.h"
#include "shared/meta/rows/treasures.h"
#include "shared/meta/rows/world.h"

namespace vesk {
namespace {

std::vector<PropMenuCode> ParseActions(std::string_view text, const MetaLog& log) {
    std::vector<PropMenuCode> actions;
    // An empty cell is valid and means no actions, so nothing is logged for it.
    if (text.empty()) return actions;
    for (const std::string_view piece : Split(text, "|")) {
        if (const auto action = MemberOf<PropMenuCode>(piece)) {
            actions.push_back(*action);
        } else {
            log("未定义的EnumAction:{0}", piece);
        }
    }
    return actions;
}

/// An activity or NPC, which must be both a row (that gives `icon`) and a source that the server knows.
std::optional<PropFromItem> NamedSource(std::string_view kind, std::string_view name,
                                        const std::optional<std::string>& icon, const MetaLog& log) {
    // No value means that the row was not found. A row whose icon is an empty text still passes,
    // which is why the icon is optional and not tested for being empty.
    if (!icon) {
        log("来源的{0}未找到 {1}", kind, name);
        return std::nullopt;
    }
    const auto code = ParseEnum<PropFromCode>(name);
    if (!code) {
        log("物品{0}来源ID未找到 {1}", kind, name);
        return std::nullopt;
    }
    return PropFromItem{*code, *icon};
}

std::optional<PropFromItem> ParseSource(std::string_view piece, const MetaLog& log) {
    // Only the part before the colon selects the kind. "招募" therefore needs no colon, while "活动"
    // and "NPC" must be followed by exactly one name.
    const std::string_view kind = Split(piece, ":").front();
    if (kind == "活动") {
        const std::string_view name = PartsOf(piece, ":", 2)[1];
        const auto activity = MetaTable<ActivityObject>::ByName(name);
        return NamedSource(kind, name, activity ? std::optional(activity->Icon) : std::nullopt, log);
    }
    if (kind == "NPC") {
        const std::string_view name = PartsOf(piece, ":", 2)[1];
        const auto npc = MetaTable<NpcObject>::ByName(name);
        // An NPC has no icon of its own here; it shows its model's portrait, which is empty if it
        // has no model.
        return NamedSource(kind, name, npc ? std::optional(IconOf(npc->Model)) : std::nullopt, log);
    }
    // The remaining kinds name no row, so their icons are fixed.
    if (kind == "商城购买") return PropFromItem{PropFromCode::商城购买, "元宝"};
    if (kind == "招募") return PropFromItem{PropFromCode::招募, "招募令"};
    if (kind == "抽奖") return PropFromItem{PropFromCode::抽奖, "抽奖券"};
    if (kind == "藏宝图") return PropFromItem{PropFromCode::藏宝图, "藏宝图"};
    // This goes to the general log and not to the loader's callback, unlike the other messages
    // here.
    LogWarning("未定义的物品来源类型:{0}", kind);
    return std::nullopt;
}

}  // namespace

void PropObject::LoadFromReader(const RowReader& reader, const MetaLog& log) {
    Id = reader.Short(0);
    Name = reader.Text(1);
    Desc = reader.Text(2);
    FunctionTypeName = reader.Text(4);
    Icon = reader.Text(5);
    Stack = reader.Int(6);
    const std::string occasion = reader.Text(7);
    // "同时" counts as usable in battle too; any other text, including an empty one, does not.
    SupportBattle = occasion == "战斗" || occasion == "同时";
    Enable = reader.RequiredYes(8);
    Quality = reader.Strict<QualityTypeCode>(9);
    TradeSupport = reader.Yes(10);
    Category1 = reader.String(11);
    Category2 = reader.String(12);
    Category3 = reader.String(13);
    FromItems = ParseFromItem(reader.String(14), log);
    ActionCodes = ParseActions(reader.String(15), log);
    MarketSupport = reader.Yes(16);
    CrossServer = reader.Yes(17);
    SellPrice = reader.Int(18);
    // Has to follow the assignment of ActionCodes above, which would discard it. It makes
    // recycling the last action of an item with a price.
    if (SellPrice > 0) ActionCodes.push_back(PropMenuCode::回收);
    SupportMultiUse = reader.RequiredYes(19);
}

std::string PropObject::DisplayName() const {
    // An item that belongs to a treasure shows the treasure's name; the others show their own.
    const MetaRow<Treasure> treasure = TreasureOf(*this);
    return treasure ? treasure->Name : Name;
}

std::string PropObject::Color() const {
    using enum QualityTypeCode;
    switch (Quality) {
        // Blue and red share one colour, and every quality not listed is white.
        case 蓝色:
        case 红色:
            return "#88e7e7";
        case 金色:
            return "#cccc00";
        default:
            return "#ffffff";
    }
}

std::string PropObject::ColorName(std::string_view text) const {
    return Format("<color={0}>{1}</color>", Color(), text);
}

std::vector<PropFromItem> PropObject::ParseFromItem(std::string_view text, const MetaLog& log) {
    std::vector<PropFromItem> sources;
    if (text.empty()) return sources;
    for (const std::string_view piece : Split(text, "|")) {
        // Sources that could not be resolved leave no gap; the others keep the order of the cell.
        if (auto source = ParseSource(piece, log)) sources.push_back(std::move(*source));
    }
    return sources;
}

// With known items, "a:2|b:1" gives two entries. Repeated items are not merged: "a:1|a:2" also
// gives two entries, so a caller that needs totals has to add them up.
std::vector<IntIntItem> CommonTools::ParsePropList(std::string_view text) {
    std::vector<IntIntItem> items;
    if (text.empty()) return items;
    for (const std::string_view piece : Split(text, "|")) {
        const auto parts = PartsOf(piece, ":", 2);
        const auto prop = MetaTable<PropObject>::ByName(parts[0]);
        // The exception discards the entries collected so far, so a caller never sees part of a
        // list.
        if (!prop) throw WorkbookError(Format("没有找到道具meta{0}", parts[0]));
        const auto amount = NumberOf<int32_t>(parts[1]);
        if (amount <= 0) throw WorkbookError("道具数量不能小于0");
        items.push_back({prop->Id, amount});
    }
    return items;
}

}  // namespace vesk
