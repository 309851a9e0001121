// Planted includes for `scripts/include-rules --test`: each line after a `breaks` comment must be reported, and no
// other. The file is read, never compiled.

// clang-format off
#include <cstdint>
#include <gtest/gtest.h>

#include "client/screens/social/chat.h"
#include "precompiled.h"
// breaks: out of the folder and into a sibling's
#include "../social/faction_war.h"
// breaks: beside the including file
#include "./chat.h"
// breaks: rooted, but it walks back out
#include "client/screens/market/../social/friends.h"
// breaks: a library's name that walks out
#include <../secret.h>
// breaks: spaces do not hide it
  #  include   "../../engine/core/statics.h"
