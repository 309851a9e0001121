#include "tests/support/journey/journey.h"

namespace vesk::test {

void Journey::Launch() {
    game.emplace(Options{.orientation = GetParam(),
                         .data_directory = directory.Path(),
                         .settings_file = sandbox.SettingsFile(),
                         .installation = BuildDirectory(),
                         .isolated = true});
    Play(&*game);
}

ParameterTable Journey::AwaitRequest(RequestCode code) {
    Await(Format("the request {0}", code), [&] { return sandbox.Received(code); });
    return sandbox.Requests(code).back();
}

}  // namespace vesk::test
