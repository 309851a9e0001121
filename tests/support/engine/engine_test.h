#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "tests/support/engine/fake_platform.h"
#include "tests/support/log_capture.h"
#include "tests/support/paths.h"

namespace vesk::test {

/// The engine without a window, on a clock that moves only when the test says so.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrameSeconds = 0.04;

    void Step(int frames = 1);
    void StepSeconds(double seconds);
    /// Fails the test if the condition does not hold within so much game time.
    bool StepUntil(const std::function<bool()>& condition, double seconds = 30);

    /// Adds the packer's output to the catalogue; the test program `NEEDS assets`.
    void OpenPackedAssets(std::string download_address = {});

    /// A component on a new object of its own: created and enabled, but not yet first activated.
    template <class T, class... Arguments>
    T& Spawn(Arguments&&... arguments) {
        return SceneObject::Create("test").Add<T>(std::forward<Arguments>(arguments)...);
    }

    LogCapture log;
    TemporaryDirectory data_directory;
    FakeSound sound;
    FakeDevice device;
    FakeCredentials credentials;
    FakeHttp http;
    Engine engine{{sound, device, credentials, http, data_directory.Path()}};
};

}  // namespace vesk::test
