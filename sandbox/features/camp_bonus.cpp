// The camp bonus: each general from six stars on adds to its camp's bonus.

#include "shared/protocol/messages/camp_bonus.h"

#include <map>

#include "sandbox/feature.h"
#include "sandbox/features/generals.h"

namespace vesk::sandbox {
namespace {

/// What one general adds, × 100: 2.5% a star from the sixth on.
int32_t FigureOf(uint8_t star) {
    return star > 5 ? (star - 5) * 250 : 0;
}

void SendCampBonus(Player& player) {
    // The best star of each type that the player owns.
    std::map<int16_t, uint8_t> stars;
    for (const OwnedGeneral& general : RosterOf(player).generals) {
        if (general.type < 0 || general.type > 255) continue;
        uint8_t& star = stars[general.type];
        star = std::max(star, general.star);
    }
    push::武将_阵营加成 push;
    std::map<CountryTypeCode, int32_t> camps;
    for (const auto& [type, star] : stars) {
        const auto row = MetaTable<AnimalObject>::ById(type);
        if (!row) continue;
        camps[row->Country] += FigureOf(star);
        push.Generals.push_back({.AnimalType = static_cast<uint8_t>(type), .Star = star, .Amount = FigureOf(star)});
    }
    push.魏 = camps[CountryTypeCode::魏];
    push.蜀 = camps[CountryTypeCode::蜀];
    push.吴 = camps[CountryTypeCode::吴];
    push.群 = camps[CountryTypeCode::群];
    player.Push(push);
}

const Feature camp_bonus([] { OnRequest<request::武将_阵营加成>(SendCampBonus); });

}  // namespace
}  // namespace vesk::sandbox
