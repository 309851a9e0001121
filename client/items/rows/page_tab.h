#pragma once

#include "foundation/text/enum.h"

namespace vesk {

/// The pages of a general's or the character's record.
VESK_ENUM(AnimalPageTab, uint8_t, 属性 = 0, 天赋技能 = 1, 洗练技能 = 2);

}  // namespace vesk
