#pragma once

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
    /// Waits until a request of this code has reached the sandbox, and gives the arguments of the latest.
    ParameterTable AwaitRequest(RequestCode code);

    Sandbox sandbox;
    std::optional<Game> game;
};

}  // namespace vesk::test
