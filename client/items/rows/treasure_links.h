#pragma once

#include "client/ui/screen.h"
#include "shared/codes/item_codes.h"

namespace vesk {

/// A way from the parts of a general or of the character to the screens that upgrade and refine the divine weapons or
/// the artifacts.
struct TreasureLinkViewModel : Bindable {
    Property<std::string> Title{this, "Title"};
    Command ClickCommand{this, "ClickCommand"};
};

/// Lists the ways that the mode of the parts offers: none for plain equipment, and those of the screens that exist.
void ListTreasureLinks(ObservableList<TreasureLinkViewModel>& links, EquipmentTypeCode mode);

}  // namespace vesk
