#pragma once

#include "client/ui/framework/battle_state.h"
#include "foundation/wire/value.h"
#include "shared/codes/battle_codes.h"

// The news of a running battle, sent on the message bus.

namespace vesk {

/// Idle, live, watched, or replayed.
VESK_ENUM(ClientBattleType, uint8_t, 空闲 = 0, 实时战斗 = 1, 观战 = 2, 战斗录像 = 3);

struct BattleRoundStageEvent {
    int16_t Round;
    RoundStageTypeCode Stage;
    uint8_t Timer;  ///< seconds
};

struct BattleInputStageEvent {
    InputStageTypeCode Stage;
};

/// A round's records have arrived and are about to be played.
struct BattleVideoEvent {
    std::vector<ParameterTable> Video;
    bool ReadOnlyVideo = false;
};

}  // namespace vesk
