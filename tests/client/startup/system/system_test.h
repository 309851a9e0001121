#pragma once

#include "client/net/session_news.h"
#include "client/startup/system/register.h"
#include "engine/assets/assets.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "shared/protocol/web_records.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {

/// A world with the system screens, and other scenes to leave it for.
class SystemTest : public ScreenTest {
protected:
    SystemTest() : ScreenTest({[] { Preferences::SetInt("UserId", 12345); }, RegisterSystemScreens}) {
        opening_requests = server.Take();
        for (const char* name : {"Level1", "PortraitLevel1"}) Assets::AddScene(name, [](SceneObject&) {});
    }

    Requests opening_requests;
};

}  // namespace vesk::test
