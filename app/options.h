#pragma once

#include <filesystem>
#include <optional>

#include "engine/platform/platform.h"

namespace vesk {

/// The developers' scenes, each of which opens in place of the game.
enum class TestScene : uint8_t { None, BattleTest, Debug };

struct Options {
    Orientation orientation = Orientation::Landscape;
    /// Preferences, the cache and the logs.
    std::filesystem::path data_directory;
    /// Settings that replace the default ones; empty for none.
    std::filesystem::path settings_file;
    /// Holds the packed assets/.
    std::filesystem::path installation;
    bool verbose = false;
    /// A developers' scene to open in place of the game.
    TestScene test_scene = TestScene::None;
    /// Starts in the ladder mini-app instead of the game.
    bool ladder_app = false;
    /// For tests: no sound and no secret service.
    bool isolated = false;
};

/// Nothing if all that was asked for, the help, has been printed. Throws for a bad option.
std::optional<Options> ParseOptions(int argc, const char* const* argv);

}  // namespace vesk
