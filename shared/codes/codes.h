#pragma once

// Every code shared with the server. The numbers are the wire format and the names are the static-data format.

#include "shared/codes/account_codes.h"
#include "shared/codes/activity_codes.h"
#include "shared/codes/battle_codes.h"
#include "shared/codes/character_codes.h"
#include "shared/codes/event_codes.h"
#include "shared/codes/item_codes.h"
#include "shared/codes/operation_codes.h"
#include "shared/codes/record_keys.h"
#include "shared/codes/social_codes.h"
#include "shared/codes/territory_codes.h"
#include "shared/codes/trade_codes.h"
