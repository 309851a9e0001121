/*
 * Turns the text of one cell into a list of typed items or a number. The gain and skill lists
 * catch a WorkbookError themselves, log it and return what the list holds by then; the other
 * functions let it go on to the caller. Names are looked up in the tables as they stand at that
 * moment, so instructions and props have to be loaded before the rows that name them.
 */
#include <algorithm>

#include "shared/meta/meta_factory.h"
#include "shared/meta/row_reader.h"
#include "shared/meta/rows/gains.h"
#include "shared/meta/rows/items.h"

namespace vesk {

std::vector<IntItem> MetaFactory::ParseGain(std::string_view text, const MetaLog& log) {
    std::vector<IntItem> gains;
    // Without a colon there is no pair to read, so an empty cell or a placeholder gives no gains
    // and no log entry.
    if (!Contains(text, ":")) return gains;
    try {
        GainObject::AddFrom(text, gains, [&](std::string_view name) { log("错误的属性: {0}", name); });
    } catch (const WorkbookError& error) {
        log("解析增益出错:{0},message={1}", text, error.what());
    }
    return gains;
}

std::vector<SkillLevel> MetaFactory::ParseSkill(std::string_view text, const MetaLog& log) {
    std::vector<SkillLevel> skills;
    if (text.empty()) return skills;
    try {
        for (const std::string_view piece : Split(text, "|")) {
            const auto parts = PartsOf(piece, ":", 2);
            // The level is read before the name is looked up, so a bad level ends the list even
            // for an unknown instruction, which is otherwise skipped without a log entry.
            const auto level = NumberOf<uint8_t>(parts[1]);
            const auto instruction = MetaTable<BattleInstructionObject>::ByName(parts[0]);
            if (!instruction) continue;
            // A repeat goes to the catch below: with A and B known, "A:1|A:2|B:3" gives A at level
            // 1 and nothing else.
            if (std::ranges::count(skills, instruction, &SkillLevel::Instruction) > 0) {
                throw WorkbookError(Format("{0} is listed twice", parts[0]));
            }
            skills.push_back({instruction, level});
        }
    } catch (const WorkbookError& error) {
        log("解析技能出错:{0},message={1}", text, error.what());
    }
    return skills;
}

std::vector<RandomPropItem> MetaFactory::ParseRandomPropItem(std::string_view text, const MetaLog& log) {
    return PiecesOf<RandomPropItem>(text, ":", 4, [&](const auto& parts) -> std::optional<RandomPropItem> {
        const auto prop = MetaTable<PropObject>::ByName(parts[0]);
        // An unknown prop drops its own piece, before the numbers are parsed. Too few parts or a
        // bad number throws instead, and the whole list is lost.
        if (!prop) {
            log("道具不存在:{0}", parts[0]);
            return std::nullopt;
        }
        return RandomPropItem{prop, NumberOf<int32_t>(parts[1]), NumberOf<int32_t>(parts[2]),
                              NumberOf<int32_t>(parts[3])};
    });
}

std::vector<RandomCurrencyItem> MetaFactory::ParseRandomCurrencyItem(std::string_view text) {
    std::vector<RandomCurrencyItem> items;
    if (text.empty()) return items;
    for (const std::string_view piece : Split(text, "|")) {
        const auto parts = PartsOf(piece, ":", 3);
        // An unknown currency is skipped without a log entry, and its numbers are not parsed.
        if (const auto currency = MemberOf<CurrencyTypeCode>(parts[0])) {
            items.push_back({*currency, NumberOf<int32_t>(parts[1]), NumberOf<int32_t>(parts[2])});
        }
    }
    return items;
}

int32_t MetaFactory::ParseInt(std::string_view text) {
    return text.empty() ? 0 : NumberOf<int32_t>(text);
}

float MetaFactory::ParseFloat(std::string_view text) {
    return text.empty() ? 0 : NumberOf<float>(text);
}

}  // namespace vesk
