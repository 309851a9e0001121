#include "client/battle/flow/battle_manager.h"

#include "client/battle/flow/battle_overlay.h"
