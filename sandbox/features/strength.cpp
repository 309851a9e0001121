#include "sandbox/features/strength.h"

#include <algorithm>

#include "foundation/text/format.h"
#include "foundation/text/parse.h"
#include "shared/meta/rows/equipment.h"
#include "shared/meta/rows/items.h"

namespace vesk::sandbox {
namespace {

void Add(std::vector<IntItem>& gains, const IntItem& gain) {
    if (gain.V == 0) return;
    const auto same = std::ranges::find(gains, gain.Id, &IntItem::Id);
    if (same == gains.end()) {
        gains.push_back(gain);
    } else {
        same->V = SaturateTo<int32_t>(int64_t{same->V} + gain.V);
    }
}

void AddAll(std::vector<IntItem>& gains, const std::vector<IntItem>& more) {
    for (const IntItem& gain : more) Add(gains, gain);
}

int32_t Raised(int32_t value, int64_t percent) {
    return SaturateTo<int32_t>(value + int64_t{value} * percent / 10000);
}

int32_t Plus(int32_t value, int64_t flat) {
    return SaturateTo<int32_t>(value + flat);
}

}  // namespace

std::vector<IntItem> OwnGains(const Treasure& treasure) {
    std::vector<IntItem> gains;
    for (const GainRange& range : treasure.GainRanges)
        if (range.Gain) gains.push_back({static_cast<uint8_t>(range.Gain->Id), gains.empty() ? range.Max : range.Min});
    return gains;
}

std::vector<IntItem> StartingRefines(const Treasure& treasure) {
    std::vector<IntItem> gains;
    const auto refining = MetaTable<RefineAttributeObject>::First([&](auto& row) { return row.Part == treasure.Part; });
    for (size_t index = 0; refining && index + 1 < treasure.Level && index < refining->RefineRanges.size(); ++index) {
        const RefineRange& range = refining->RefineRanges[index];
        if (range.Gain)
            gains.push_back({static_cast<uint8_t>(range.Gain->Id), index == 0 ? range.HighMax : range.NormalMax});
    }
    return gains;
}

std::vector<IntItem> PlainRefines(EquipmentPartTypeCode part, int32_t level) {
    std::vector<IntItem> gains;
    if (level < kPlainRefineLevel) return gains;
    const auto refining = MetaTable<RefineAttributeObject>::First([&](auto& row) { return row.Part == part; });
    for (size_t index = 0; refining && index < refining->RefineRanges.size() && index < 2; ++index) {
        const RefineRange& range = refining->RefineRanges[index];
        if (range.Gain) gains.push_back({static_cast<uint8_t>(range.Gain->Id), range.NormalMax});
    }
    return gains;
}

std::string GainsText(const std::vector<IntItem>& gains) {
    std::string text;
    for (const IntItem& gain : gains) {
        const auto row = MetaTable<GainObject>::ById(gain.Id);
        if (!row) continue;
        if (!text.empty()) text += " ";
        text += Format("{0}+{1}", row->DisplayName, row->ToPanelString(gain.V));
    }
    return text;
}

Strength Reckon(const CreatureAttribute& base, const std::vector<IntItem>& own, const Outfit& outfit) {
    std::vector<IntItem> worn;
    for (size_t index = 0; index < outfit.levels.size(); ++index) {
        const auto part = static_cast<EquipmentPartTypeCode>(index + 1);
        const int32_t level = outfit.levels[index];
        if (const auto plain = level <= outfit.level ? EquipmentObject::Find(part, level) : nullptr) {
            AddAll(worn, outfit.general ? plain->AnimalBaseGain : plain->PlayerBaseGain);
            AddAll(worn, PlainRefines(part, level));
        }
        const auto wear = [&](int16_t id, const std::optional<PieceGains>& gains) {
            const auto item = MetaTable<PropObject>::ById(id);
            const auto treasure = item ? TreasureOf(*item) : nullptr;
            if (!treasure || treasure->LevelLimit > outfit.level) return;
            AddAll(worn, gains ? gains->own : OwnGains(*treasure));
            AddAll(worn, gains ? gains->refines : StartingRefines(*treasure));
        };
        wear(outfit.weapons[index], outfit.weapon_gains[index]);
        wear(outfit.artifacts[index], outfit.artifact_gains[index]);
    }

    const auto sum = [&](GainTypeCode type) {
        const auto found = std::ranges::find(worn, static_cast<uint8_t>(type), &IntItem::Id);
        return found == worn.end() ? int64_t{0} : int64_t{found->V};
    };
    using enum GainTypeCode;
    Strength strength{.attributes = base};
    CreatureAttribute& stats = strength.attributes;
    stats.HpMax = Raised(Plus(stats.HpMax, sum(气血)), sum(气血加成));
    stats.MpMax = Plus(stats.MpMax, sum(法力));
    stats.Ap = Raised(Plus(stats.Ap, sum(伤害)), sum(伤害加成));
    stats.Sp = Raised(Plus(stats.Sp, sum(速度)), sum(速度加成));
    stats.Df = Raised(Plus(stats.Df, sum(物防)), sum(物防加成));
    stats.Mf = Raised(Plus(stats.Mf, sum(法防)), sum(法防加成));
    stats.Hp = stats.HpMax;
    stats.Mp = stats.MpMax;

    strength.gains = own;
    AddAll(strength.gains, worn);
    // Rates are in hundredths of a percent; a whole percent of any of them is worth a little.
    int64_t rates = 0;
    for (const IntItem& gain : strength.gains) {
        const auto type = static_cast<GainTypeCode>(gain.Id);
        if (type >= 暴击率 && type <= 忽视防御) rates += std::max(gain.V, 0);
    }
    strength.power = SaturateTo<int32_t>(int64_t{stats.HpMax} / 5 + stats.MpMax / 10 + 3 * int64_t{stats.Ap} +
                                         2 * int64_t{stats.Sp} + stats.Df + stats.Mf + rates / 20);
    return strength;
}

}  // namespace vesk::sandbox
