#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/routines/routine.h"

namespace vesk {

/// How reading the static data ended.
enum class TablesLoad { kLoaded, kDamaged, kFailed };

/// Reads the static-data archive under the asset key `key` and loads the settings' tables from it. A damaged copy is
/// forgotten and fetched once more, with a word to the player; a table that fails is logged, and the player hears of
/// the failures once. `before_table`, if given, is awaited before each table is loaded (for a progress bar).
Routine LoadStaticTables(std::string key, std::shared_ptr<TablesLoad> outcome,
                         std::function<Routine(std::string name)> before_table = {});

}  // namespace vesk
