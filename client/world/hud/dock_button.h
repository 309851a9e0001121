#pragma once

#include "client/ui/badges/badges.h"
#include "client/ui/guide/guide_manager.h"
#include "client/world/hud/dock_entries.h"

namespace vesk {

/// The live form of a `DockEntry`.
class DockButton final : public Bindable {
public:
    DockButton(视图_Dock& dock, const DockEntry& entry);

    const DockEntry& Entry;
    Property<std::string> Name{this, "Name", Entry.name};
    Property<std::string> Icon{this, "Icon", Entry.icon};
    Property<bool> Shown{this, "Shown"};
    /// A dot beside the one that `Target` may wear by itself.
    Property<bool> Dot{this, "Dot"};
    Property<std::string> DotText{this, "DotText"};
    Property<bool> Sparkles{this, "Sparkles"};
    Button Target{this, "Target"};

    /// Follows the dock's flags. A drawer's button also follows what the drawer shows.
    void Refresh(const 视图_Dock& dock, const std::vector<std::shared_ptr<DockButton>>& drawer);

private:
    std::optional<GuideButton> guide_;
    std::optional<红点控制器> promotion_;
    std::deque<RedItem> badges_;
};

}  // namespace vesk
