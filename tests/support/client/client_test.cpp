/*
 * Builds a client session on fake servers, as far as `Start` asks. The hook that makes peers is
 * set first, so that any connection made later gets a fake one.
 */
#include "tests/support/client/client_test.h"

#include "client/net/session.h"
#include "engine/scene/scene.h"
#include "foundation/files/files.h"

namespace vesk::test {

std::string ShippedSettings(std::string_view name) {
    return ReadFile(std::filesystem::path(VESK_SETTINGS) / Format("{0}.ini", name)).value();
}

ClientTest::ClientTest(Start start) {
    RealtimeConnection::MakePeer = [this](const Line& line, PeerListener& listener, const PeerOptions&) {
        return (&line == &main_line ? server : siege_server).MakePeer(listener);
    };
    if (start == Start::NoSession) return;

    CreateSession(LocalGameSettings::FromText(ShippedSettings("LocalGameSettings")));
    GameManager::Settings = std::make_shared<GameSettings>(GameSettings::FromText(ShippedSettings("GameSettings")));
    // `Accept` needs the listener that a connection hands over when it makes its peer, so the new
    // objects are activated first.
    Scene::ActivatePending();
    if (start == Start::Offline) return;

    server.Accept();
    // Takes the authentication away, so that a test's first `Take` holds its own requests.
    server.Take();
}

void ClientTest::ConnectSiege() {
    if (!攻城战守护进程::Instance) Spawn<攻城战守护进程>();
    Scene::ActivatePending();
    siege_server.Accept();
    siege_server.Take();
}

}  // namespace vesk::test
