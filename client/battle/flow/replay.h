#pragma once

#include "client/net/network_factory.h"
#include "shared/protocol/messages/battle.h"

namespace vesk {

/// Asks for the recording of a battle that was fought, on the connection that knows it (the main one, or the battle
/// server's for its own wars). The answer comes back on that connection, and the battle client plays it by itself.
/// An empty id is sent as it is: the server says that there is nothing to see.
template <class Connection = NetworkFactory>
void RequestReplay(const ObjectId& battle) {
    Connection::Send(request::战斗_战斗录像{.Id = battle});
}

}  // namespace vesk
