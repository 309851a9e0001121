#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "shared/codes/account_codes.h"

namespace vesk::sandbox {

/// One entry of the server list. Each has a port and characters of its own, but all share one world.
struct Realm {
    int32_t id;
    std::string name;
    std::string category;
    uint8_t order;
    ServerType type;
    bool recommended;
    int days_open;
    uint16_t port = 0;
};

std::span<Realm> Realms();
/// Where the demo characters live. It has the highest public id, so a newcomer's client picks it too.
Realm& HomeRealm();

}  // namespace vesk::sandbox
