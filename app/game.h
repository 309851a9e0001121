#pragma once

#include "app/options.h"
#include "shell/shell.h"

namespace vesk {

/// Adds every folder's screens, templates and scenes to the open catalogue. It needs an engine, but no window.
void RegisterClient();

/// The whole client: a shell with the assets, the settings and every folder's scenes and screens in it.
class Game : public shell::Shell {
public:
    /// The first scene loads with the first frame. Throws if the settings or the assets can't be read.
    explicit Game(const Options& options);
};

}  // namespace vesk
