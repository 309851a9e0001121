#pragma once

#include <map>
#include <memory>

#include "app/game.h"
#include "tests/support/journey/stage_test.h"
#include "tests/support/sandbox/sandbox.h"

namespace vesk::test {

/// The whole client, freshly installed, against a sandbox of its own. No frame has run when the test begins, so it
/// can prepare the sandbox first.
class Journey : public WindowTest {
protected:
    Journey() { Launch(); }
    ~Journey() override { Leave(); }

    /// Ends the client, if it runs, and starts it again on the same data directory.
    void Launch();
    /// Another player at the same sandbox: ends the client and starts it on that account's own data directory (the
    /// first account keeps the test's), then enters the world. Coming back to an account finds it signed in still.
    void PlayAs(const std::string& account);
    /// From the launch to the world, through the real screens; it returns once the world is ready. An account that
    /// is signed in already stays so, and of several characters the first is chosen.
    void EnterWorld(const std::string& account = "demo");
    /// The first half of that: it ends on the home screen, with a server chosen.
    void SignIn(const std::string& account = "demo");
    /// After any sign-in: waits for the server list, and closes the announcement.
    void ReachHome();
    /// Waits until the world has been loaded and has told the server so.
    void AwaitWorld();

    /// Waits until a request of this code has reached the sandbox, and gives the arguments of the latest.
    ParameterTable AwaitRequest(RequestCode code);

    Sandbox sandbox;
    std::optional<Game> game;

private:
    const std::filesystem::path* data_directory_ = &directory.Path();
    std::map<std::string, std::unique_ptr<TemporaryDirectory>> other_directories_;
    std::string first_account_;
};

}  // namespace vesk::test
