/*
 * Works out gemstone costs and gains, calendar weeks and the names of skill books. The gemstone
 * functions share one table of rules; costs are indexed by the level a slot has, gains by the
 * level it has reached. Both naming functions rest on SkillGroups, and the week functions read
 * today's date on each call.
 */
#include "shared/protocol/common_tools.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <random>

namespace vesk::CommonTools {
namespace {

constexpr int kGemstoneLevels = 10;

struct GemstoneRule {
    EquipmentPartTypeCode part;
    GemstoneTypeCode gemstone;
    uint8_t gain_id;
    int32_t first_gain;
};

// One row for each part. RuleOf takes the first match, while GetRandomGemston draws from all rows,
// so a repeated part would affect only the draw.
constexpr GemstoneRule kGemstoneRules[] = {
    {EquipmentPartTypeCode::武器, GemstoneTypeCode::绿宝石, 1, 100},
    {EquipmentPartTypeCode::项链, GemstoneTypeCode::红宝石, 3, 200},
    {EquipmentPartTypeCode::衣服, GemstoneTypeCode::黄宝石, 100, 100},
    {EquipmentPartTypeCode::护腿, GemstoneTypeCode::蓝宝石, 21, 200},
    {EquipmentPartTypeCode::靴子, GemstoneTypeCode::黑宝石, 20, 20},
};
/// The gain at each level, in multiples of the first.
constexpr std::array<int32_t, kGemstoneLevels> kGainFactors{1, 2, 3, 4, 5, 7, 9, 11, 14, 20};
constexpr std::array<int64_t, kGemstoneLevels> kSilverMillions{1, 2, 3, 4, 5, 10, 20, 30, 40, 50};

GemstoneRule RuleOf(EquipmentPartTypeCode part) {
    const GemstoneRule* rule = std::ranges::find(kGemstoneRules, part, &GemstoneRule::part);
    // A part without a row gets a first gain of 0, so its gain is 0 at every level.
    return rule == std::end(kGemstoneRules) ? GemstoneRule{part, GemstoneTypeCode::红宝石, 0, 0} : *rule;
}

bool CanBeRaised(int32_t level) {
    // Levels 0 to 9 can go up; 10 is the top. This also keeps the index into kSilverMillions and
    // the shift in range.
    return level >= 0 && level < kGemstoneLevels;
}

std::chrono::days SinceMonday(DateTime day) {
    // Subtracting weekdays wraps around the week, so the result is 0 to 6 days: Sunday gives 6,
    // not -1.
    return day.DayOfWeek() - std::chrono::Monday;
}

/// The sizes of the groups of like skills, largest first. Empty unless exactly five skills have a level.
std::vector<int> SkillGroups(std::span<const ByteItem> spells) {
    constexpr int kSkillsInBook = 5;
    // The level itself serves as the test, so entries of level 0 don't count.
    if (std::ranges::count_if(spells, &ByteItem::V) != kSkillsInBook) return {};
    std::map<uint8_t, int> by_id;
    for (const ByteItem& spell : spells) {
        if (spell.V != 0) ++by_id[spell.Id];
    }
    std::vector<int> sizes;
    for (const auto& [id, size] : by_id) sizes.push_back(size);
    std::ranges::sort(sizes, std::greater());
    return sizes;
}

}  // namespace

GemstoneTypeCode GetGemstoneByPart(EquipmentPartTypeCode part) {
    return RuleOf(part).gemstone;
}

int32_t GetGemstoneAmountByLevel(int32_t level) {
    // Doubles with each level: 1 from level 0, 8 from level 3, 512 from level 9.
    return CanBeRaised(level) ? 1 << level : 0;
}

int64_t GetGemstoneSliverByLevel(int32_t level) {
    return CanBeRaised(level) ? kSilverMillions[level] * 1'000'000 : 0;
}

IntItem GetGemstoneGain(EquipmentPartTypeCode part, int32_t level) {
    const GemstoneRule rule = RuleOf(part);
    // The factors start at level 1, hence the -1. A weapon at level 6 gains 100 * 7 = 700.
    return {rule.gain_id, level >= 1 && level <= kGemstoneLevels ? rule.first_gain * kGainFactors[level - 1] : 0};
}

GemstoneTypeCode GetRandomGemston() {
    std::random_device source;
    return kGemstoneRules[std::uniform_int_distribution<size_t>(0, std::size(kGemstoneRules) - 1)(source)].gemstone;
}

bool IsOdd(int32_t number) {
    return number % 2 != 0;
}

bool IsDivisble(int32_t x, int32_t n) {
    // In 32 bits, the lowest number divided by -1 would overflow.
    return x != 0 && n != 0 && int64_t{x} % n == 0;
}

int32_t GetWeekOfYear() {
    const DateTime today = DateTime::Today();
    // Counts from the Monday on or before 1 January. If that day is a Wednesday, 5 January gives
    // (4 + 2) / 7 + 1 = 1 and 6 January gives (5 + 2) / 7 + 1 = 2.
    const auto since_first_monday =
        std::chrono::days(today.DayOfYear() - 1) + SinceMonday(DateTime(today.Year(), 1, 1));
    return static_cast<int32_t>(since_first_monday / std::chrono::weeks(1)) + 1;
}

int32_t 获取绝对天数差(DateTime t1, DateTime t2) {
    return t1.DayOfYear() - t2.DayOfYear();
}

DateTime WeekStartTime() {
    const DateTime today = DateTime::Today();
    return today - SinceMonday(today);
}

DateTime WeekEndTime() {
    return WeekStartTime() + std::chrono::weeks(1);
}

std::string GetAnimalSpellBookName(std::span<const ByteItem> spells) {
    // The keys must be sorted largest first, as SkillGroups returns them. Other groupings, such as
    // five different skills, get the general name.
    static const std::map<std::vector<int>, std::string> kNames{{{5}, "5技能书"},
                                                                {{4, 1}, "4+1技能书"},
                                                                {{3, 2}, "3+2技能书"},
                                                                {{3, 1, 1}, "3+1+1技能书"},
                                                                {{2, 2, 1}, "2+2技能书"}};
    const auto name = kNames.find(SkillGroups(spells));
    return name == kNames.end() ? "武将技能书" : name->second;
}

std::string GetPlayerSpellBookName(std::span<const ByteItem> spells) {
    constexpr size_t kSkillsAfterFirstRebirth = 4;
    // Goes by the number of entries, whatever their levels, and must come first: SkillGroups
    // returns nothing for four.
    if (spells.size() == kSkillsAfterFirstRebirth) return "1转技能书";
    const std::vector<int> groups = SkillGroups(spells);
    // The test for empty guards front(). A largest group of 1 means that all five skills differ.
    if (groups.empty() || groups.front() == 1) return "";
    return "2转" + std::to_string(groups.front()) + "技能书";
}

}  // namespace vesk::CommonTools
