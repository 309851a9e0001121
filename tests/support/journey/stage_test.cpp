/*
 * Sets up and takes down tests that play in a real window. The base fixture prepares the process
 * before the derived one makes its shell, opens the assets and hands the shell to the player.
 * Leave has to run in the derived destructor, while the shell member still exists.
 */
#include "tests/support/journey/stage_test.h"

#include "engine/assets/assets.h"
#include "foundation/text/strings.h"

/// The font library keeps its tables for good, and a QML engine leaves its compiled types behind when it goes.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libQt6Qml.so\nleak:libQt6QmlModels.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

namespace vesk::test {

WindowTest::WindowTest()
    : missing_assets_([](LogLevel level, std::string_view line) {
          // LogCapture fails a test only for errors, so this warning needs a listener of its own.
          if (level == LogLevel::Warning && line.starts_with("missing asset")) ADD_FAILURE() << line;
      }) {
    PrepareProcess();
}

void WindowTest::Leave() {
    if (HasFailure()) {
        Guarded("the last picture", [&] {
            // A parameterised test's name has a slash, which would be read as a folder:
            // "Opens/Portrait" becomes "Opens-Portrait".
            const std::string name =
                ReplaceAll(testing::UnitTest::GetInstance()->current_test_info()->name(), "/", "-");
            std::cerr << "At the end the window (" << SavePicture("failed/" + name).string() << ") shows:" << Describe()
                      << '\n';
        });
    }
    // The shell is destroyed next, so the player must not keep its pointer.
    Play(nullptr);
}

StageTest::StageTest() : shell({.orientation = GetParam(), .data_directory = directory.Path(), .isolated = true}) {
    Assets::Open({.packed = BuildDirectory() / "assets", .cache = directory / "cache"});
    Play(&shell);
}

UiView& StageTest::Open(std::string layout, Bindable& view_model, ViewLayer layer) {
    const ViewId id{"test", std::filesystem::path(layout).stem()};
    UiView& view =
        SceneObject::Create(id.name).Add<UiView>(id, ViewOptions{.layout = std::move(layout), .layer = layer});
    view.ViewModel = view_model;
    view.Show();
    Frames();
    return view;
}

}  // namespace vesk::test
