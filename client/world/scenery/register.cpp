/*
 * Reads the legend, then makes a plan of each catalogue key that ends in `.map` and hands the map
 * manager a builder for it. The legend must come first, as every plan looks its names up there;
 * without one, no map is added.
 */
#include "client/world/scenery/register.h"

#include "client/world/map/map_manager.h"
#include "client/world/scenery/map_builder.h"
#include "engine/assets/assets.h"
#include "foundation/files/files.h"
#include "foundation/log/log.h"

namespace vesk {
namespace {

constexpr const char* kLegendKey = "maps/legend.txt";

void Read(const std::string& key, const std::function<void(const std::string& text)>& take) {
    try {
        // An absent file makes `value()` throw, so it ends in the same log entry as a bad line,
        // and the caller carries on.
        take(ReadFile(Assets::FileOf(key).value_or("")).value());
    } catch (const std::exception& error) {
        LogError("can't read {0}: {1}", key, error.what());
    }
}

}  // namespace

void RegisterScenery() {
    std::optional<scenery::Legend> legend;
    if (Assets::Contains(kLegendKey)) Read(kLegendKey, [&](const std::string& text) { legend.emplace(text); });
    if (!legend) return;
    for (const std::string& key : Assets::AllKeys()) {
        if (!key.ends_with(".map")) continue;
        Read(key, [&](const std::string& text) {
            // The builder shares the plan, which holds its surfaces and props by shared pointers
            // and so outlives the local legend.
            const auto plan = std::make_shared<const scenery::MapPlan>(text, *legend);
            MapManager::AddMap(plan->name, [plan](SceneObject& map) { scenery::BuildMap(map, plan); });
        });
    }
}

}  // namespace vesk
