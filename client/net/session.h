#pragma once

#include "client/net/settings.h"

namespace vesk {

/// For the first scene: the session manager, the main connection and the client flags. They outlive the scene, and a
/// second call changes nothing.
void CreateSession(const LocalGameSettings& settings);

}  // namespace vesk
