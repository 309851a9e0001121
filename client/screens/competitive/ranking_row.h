#pragma once

#include <string_view>

#include "client/ui/screen.h"

namespace vesk {

/// What every line of a competitive ranking shows alike: its place and who holds it. Each page's row derives from it
/// and adds the columns and the rank's own width; `RankingRow.qml` draws it.
struct RankingRow : Bindable {
    Property<std::string> PlayerName{this, "PlayerName"};
    /// The place as shown: the first three stand out.
    Property<std::string> PlaceText{this, "PlaceText"};

    /// A place of 0 or less is no place: it shows as a dash.
    void ShowPlace(int64_t place);
    /// A name from the server, cut to what a line shows.
    void ShowName(std::string_view name);
};

}  // namespace vesk
