#pragma once

#include <span>

#include "client/ui/framework/screens.h"
#include "engine/binding/command.h"
#include "shared/codes/codes.h"

namespace vesk {

class 视图_Dock;

/// Where a button of the dock lies: in one of the four bars on the screen, or in a drawer that another button opens.
enum class DockPlace { Main, Menu, Left, Control, Welfare, War, More };

/// One button of the dock. It is there only if its node exists, or if its drawer has something to show.
struct DockEntry {
    using Flag = Property<bool> 视图_Dock::*;

    DockPlace place;
    const char* name;
    /// A key of the catalogue, or an icon's bare name.
    const char* icon;
    NodeId node;
    /// Where it leads instead while the player is in a faction.
    std::optional<NodeId> in_faction;
    /// In place of a node.
    std::optional<DockPlace> drawer;
    /// For the tutorial, which can point only at the bars.
    int16_t guide_id = 0;

    /// A flag of the dock without which the button is hidden.
    Flag needs = nullptr;
    bool for_admin = false;

    // Its red dot: from flags of the dock, from the server's badges, or once a day.
    std::vector<Flag> dots;
    std::vector<RedTypeCode> badges;
    std::optional<RedAlertType> promotion;
    Property<std::string> 视图_Dock::* dot_text = nullptr;
    /// A flag of the dock that makes it sparkle.
    Flag sparkle = nullptr;

    /// What a click does besides opening the node.
    Action 视图_Dock::* on_click = nullptr;
};

/// In the order of their places.
std::span<const DockEntry> DockEntries();

}  // namespace vesk
