#pragma once

#include "client/world/scenery/legend.h"
#include "client/world/scenery/outline.h"

namespace vesk::scenery {

struct Region {
    std::shared_ptr<const Surface> surface;
    Outline outline;
};

/// A prop in its place.
struct Fixture {
    std::shared_ptr<const Prop> prop;
    Vec2 place;
    float scale = 1;
    bool mirrored = false;
    std::string sign;
};

/// A drawn map. assets/maps/README.md describes its text.
struct MapPlan {
    /// Throws, naming the line that is wrong.
    MapPlan(std::string_view text, const Legend& legend);

    /// The `Prefab` of the maps that it shows.
    std::string name;
    Vec2 size{0};
    /// Later ones lie on top.
    std::vector<Region> regions;
    std::vector<Fixture> fixtures;
};

}  // namespace vesk::scenery
