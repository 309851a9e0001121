/*
 * Runs the built program as a process of its own to check how it fails to start and how it ends,
 * then uses the journey fixture to check what a relaunch keeps. The process tests give the child a
 * prepared environment and a temporary data directory, and judge it by its exit code, its standard
 * error and its log file.
 */
#include <QProcess>

#include <gmock/gmock.h>

#include "client/net/game_manager.h"
#include "engine/assets/assets.h"
#include "engine/platform/preferences.h"
#include "foundation/files/files.h"
#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

TEST(Program, SaysInOneLineWhyItCannotStart) {
    const TemporaryDirectory directory;
    const QString garbled = (directory / "garbled.ini").c_str(), mistyped = (directory / "mistyped.ini").c_str();
    WriteFileAtomically(garbled.toStdString(), "not a setting\n");
    // This one has the form of a settings file but a word as its value, so the complaint is
    // expected to name the key; for the garbled file it must name the file.
    WriteFileAtomically(mistyped.toStdString(), "[GameSettings]\nAppVersion = many\n");

    const struct {
        QStringList arguments;
        const char* platform;
        const char* complaint;
    } cases[] = {
        {{"--sideways"}, "offscreen", "--sideways"},
        {{"--settings", "none.ini"}, "offscreen", "none.ini"},
        {{"--settings", garbled}, "offscreen", "garbled.ini"},
        {{"--settings", mistyped}, "offscreen", "AppVersion"},
        {{}, "xcb", "no display"},
    };
    for (const auto& [arguments, platform, complaint] : cases) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Makes the xcb case fail on a machine that has a display too. The offscreen cases need
        // none.
        environment.remove("DISPLAY");
        environment.insert("QT_QPA_PLATFORM", platform);
        // A leak report from a sanitised build would add lines to standard error and change the
        // exit code, and both are checked.
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start((BuildDirectory() / "bin/vesk").c_str(),
                      QStringList{"--data-dir", directory.Path().c_str()} + arguments);
        ASSERT_TRUE(program.waitForFinished()) << complaint;

        // Reading empties the buffer, so the text is kept for all the checks below.
        const std::string said = program.readAllStandardError().toStdString();
        EXPECT_EQ(program.exitCode(), EXIT_FAILURE) << said;
        EXPECT_THAT(said, testing::HasSubstr(complaint));
        // Exactly one line break, so a warning printed beside the complaint fails the case as
        // well.
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }
}

TEST(Program, EndsAsItsWindowWouldWhenItIsToldToStopSoThatTheServerHearsItLeave) {
    Sandbox sandbox;
    const TemporaryDirectory directory;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("ASAN_OPTIONS", "detect_leaks=0");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start((BuildDirectory() / "bin/vesk").c_str(),
                  QStringList{"--data-dir", directory.Path().c_str(), "--settings", sandbox.SettingsFile().c_str()});
    ASSERT_TRUE(program.waitForStarted());
    // Its first frames have run once it has opened its log.
    const auto log = directory / "logs/vesk.log";
    // Waits at most 600 × 50 ms = 30 seconds. If the program ends early, the waits return at once
    // and the check below reports what it said.
    for (int wait = 0; wait < 600 && !std::filesystem::exists(log); ++wait) program.waitForFinished(50);
    ASSERT_TRUE(std::filesystem::exists(log)) << program.readAllStandardError().toStdString();
    program.waitForFinished(500);

    program.terminate();  // as ./run does when its terminal is closed
    ASSERT_TRUE(program.waitForFinished(30'000));
    // On Unix, terminate() sends SIGTERM. A program that doesn't handle it dies of the signal,
    // which counts as a crash exit, so this shows that it shut down by itself.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), EXIT_SUCCESS) << program.readAllStandardError().toStdString();
}

using Wiring = Journey;
VESK_IN_LANDSCAPE(Wiring);

TEST_P(Wiring, TheClientDownloadsFromItsSandboxAndKeepsItsDataOverARestart) {
    const std::string archive = "Address/config.bytes";
    Assets::Download({archive});
    // The download goes on after the call returns, so the file must be there before the relaunch.
    Await("the download", [&] { return Assets::FileOf(archive).has_value(); });
    Preferences::SetInt("UserId", 7);
    Platform::Get().credentials.Write("Token", "secret");

    // From here on the test itself downloads and stores nothing, so the checks look for what was
    // put there before.
    Launch();
    Frames();
    EXPECT_TRUE(Assets::FileOf(archive));
    EXPECT_TRUE(GameManager::IsLogin());
}

}  // namespace
}  // namespace vesk::test
