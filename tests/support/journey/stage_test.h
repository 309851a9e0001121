#pragma once

#include <gtest/gtest.h>

#include "engine/views/view.h"
#include "tests/support/journey/player.h"
#include "tests/support/log_capture.h"
#include "tests/support/paths.h"

namespace vesk {
inline void PrintTo(Orientation orientation, std::ostream* out) {
    *out << EnumName(orientation);
}
}  // namespace vesk

namespace vesk::test {

/// A test with a real window, which is not on any display. Its parameter is the orientation. A QML warning, a binding
/// to a name that doesn't exist, a missing picture or any other error in the log fails it.
class WindowTest : public testing::TestWithParam<Orientation>, public Player {
protected:
    WindowTest();

    void NoteFlaw(const std::string& flaw) override { ADD_FAILURE() << flaw; }
    /// If the test has failed, saves a picture and prints what the window shows. Call it before the shell goes.
    void Leave();

    LogCapture log;
    TemporaryDirectory directory;

private:
    LogListener missing_assets_;
};

/// A bare engine with the packed assets, for the kit and for a layout on its own.
class StageTest : public WindowTest {
protected:
    StageTest();
    ~StageTest() override { Leave(); }

    /// Shows a layout, by its path from the project's root, on a view model.
    UiView& Open(std::string layout, Bindable& view_model, ViewLayer layer = ViewLayer::Panel);

    shell::Shell shell;
};

}  // namespace vesk::test

#define VESK_IN_ORIENTATIONS(Suite, ...)                            \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(__VA_ARGS__), \
                             [](const auto& info) { return std::string(vesk::EnumName(info.param)); })
/// Runs a suite's TEST_Ps in both orientations, or in landscape alone.
#define VESK_IN_BOTH_ORIENTATIONS(Suite) \
    VESK_IN_ORIENTATIONS(Suite, vesk::Orientation::Landscape, vesk::Orientation::Portrait)
#define VESK_IN_LANDSCAPE(Suite) VESK_IN_ORIENTATIONS(Suite, vesk::Orientation::Landscape)
