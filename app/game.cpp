#include "app/game.h"

#include "engine/assets/assets.h"

namespace vesk {

Game::Game(const Options& options)
    : Shell({.orientation = options.orientation,
             .data_directory = options.data_directory,
             .layouts = options.installation / "qml",
             .isolated = options.isolated}) {
    Assets::Open({.packed = options.installation / "assets", .cache = options.data_directory / "cache"});
}

}  // namespace vesk
