#pragma once

#include "client/startup/register.h"
#include "client/ui/notices/top_message.h"
#include "engine/platform/preferences.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {

/// A start-up scene, once it has settled. Its web requests wait in `http`.
class StartupTest : public ScreenTest {
protected:
    explicit StartupTest(Stage stage = Stage::SignIn) : ScreenTest({RegisterStartup}, stage) { Step(kSettle); }

    static constexpr int kSettle = 15;

    void Answer(std::string_view route, std::string body, int status = 200) {
        http.Answer(route, {status, std::move(body)});
        Step(kSettle);
    }
    std::string TopMessage() {
        Step(kSettle);
        return TopMessageViewModel::Instance ? *TopMessageViewModel::Instance->Message : "";
    }
};

}  // namespace vesk::test
