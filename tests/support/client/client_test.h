#pragma once

#include "client/net/game_manager.h"
#include "client/net/network_factory.h"
#include "client/net/siege_connection.h"
#include "shared/model/value_types.h"
#include "tests/support/client/fake_server.h"
#include "tests/support/engine/engine_test.h"

namespace vesk::test {

/// The text of a file in assets/settings/, such as "GameSettings".
std::string ShippedSettings(std::string_view name);

/// A base of its own, so that the servers outlive the engine and its peers.
struct FakeServers {
    FakeServer server;
    FakeServer siege_server;
};

/// The engine with a session on it, with the shipped settings, and with fake servers behind both connections.
class ClientTest : protected FakeServers, public EngineTest {
protected:
    enum class Start {
        Connected,  ///< the main connection is up, and its authentication has been taken from `server`
        Offline,    ///< the session exists and has never connected
        NoSession,  ///< the test, or a scene, calls `CreateSession`
    };

    explicit ClientTest(Start start = Start::Connected);

    /// Brings the siege connection up, making its object if there is none, and takes its authentication.
    void ConnectSiege();
};

}  // namespace vesk::test
