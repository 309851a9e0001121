/*
 * Turns a raw place and name into the texts that ranking rows bind.
 */
#include "client/screens/competitive/ranking_row.h"

#include "foundation/text/format.h"
#include "foundation/text/rich_text.h"

namespace vesk {

namespace {

/// The places that a ranking crowns.
constexpr int64_t kCrowned = 3;

}  // namespace

void RankingRow::ShowPlace(int64_t place) {
    // Caught first, because 0 and negatives would also pass the crowned test below; 3 is still
    // crowned, 4 is plain.
    if (place <= 0) {
        PlaceText = "-";
    } else if (place <= kCrowned) {
        PlaceText = Format("<color=orange>{0}</color>", place);
    } else {
        PlaceText = Format("{0}", place);
    }
}

void RankingRow::ShowName(std::string_view name) {
    PlayerName = ShownText(name, kLongestShownName);
}

}  // namespace vesk
