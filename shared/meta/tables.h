#pragma once

// Every row type. A file that needs only one or two includes their headers instead.

#include "shared/meta/rows/activities.h"
#include "shared/meta/rows/battles.h"
#include "shared/meta/rows/characters.h"
#include "shared/meta/rows/equipment.h"
#include "shared/meta/rows/gains.h"
#include "shared/meta/rows/generals.h"
#include "shared/meta/rows/items.h"
#include "shared/meta/rows/models.h"
#include "shared/meta/rows/payments.h"
#include "shared/meta/rows/random_items.h"
#include "shared/meta/rows/rewards.h"
#include "shared/meta/rows/server_config.h"
#include "shared/meta/rows/shops.h"
#include "shared/meta/rows/skins.h"
#include "shared/meta/rows/spells.h"
#include "shared/meta/rows/territory.h"
#include "shared/meta/rows/texts.h"
#include "shared/meta/rows/treasures.h"
#include "shared/meta/rows/world.h"
