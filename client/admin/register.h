#pragma once

#include "client/net/settings.h"

namespace vesk {

/// Adds the game-master panel and the developers' scenes.
void RegisterAdmin();

/// These load a developers' scene with the next frame, in place of the game. The battle test takes its versions,
/// passwords and server from the settings.
void OpenBattleTest(const LocalGameSettings& settings);
void OpenDebugScene();

}  // namespace vesk
