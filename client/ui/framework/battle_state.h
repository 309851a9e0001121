#pragma once

#include "engine/core/messages.h"
#include "engine/core/statics.h"
#include "engine/drawing/camera.h"

// What the screens and the world know of battles, which lie above them.

namespace vesk {

/// A battle has been accepted. `IsBattleActive` is not yet set, and the screens are as they were.
struct BattleStartMessage {
    static void Trigger() { Messages::Send(BattleStartMessage()); }
};

/// The battle is over. `IsBattleActive` is still set.
struct BattleEndMessage {
    /// One side alone was left standing, as a battle that has run its course leaves the field; a battle left early, or
    /// a draw, is decided for neither.
    bool Decided = false;

    static void Trigger(bool decided = false) { Messages::Send(BattleEndMessage{decided}); }
};

/// The battle manager inherits these and keeps them.
struct BattleState {
    static inline Static<bool> IsBattleActive;
    static inline Handle<Camera> BattleCamera;

    /// The camera that taps and world-anchored widgets go through now.
    static Camera* CurrentCamera() { return IsBattleActive ? BattleCamera.Get() : Camera::Main(); }
};

}  // namespace vesk
