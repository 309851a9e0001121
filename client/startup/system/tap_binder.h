#pragma once

#include "engine/views/widgets.h"

namespace vesk {

/// Makes a button bind the platform account to the game account, once the player has confirmed it.
class TapBinder : Owner {
public:
    /// With `强制绑定`, even if the platform account is bound to another.
    TapBinder(Button& button, bool 强制绑定);
};

}  // namespace vesk
