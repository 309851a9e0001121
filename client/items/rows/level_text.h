#pragma once

#include "foundation/text/format.h"

namespace vesk {

/// A character's level as it reads: "45级", or "2转 45级" once reborn.
inline std::string LevelWithStage(uint8_t stage, int32_t level) {
    return stage > 0 ? Format("{0}转 {1}级", stage, level) : Format("{0}级", level);
}

}  // namespace vesk
