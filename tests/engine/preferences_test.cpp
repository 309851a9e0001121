/*
 * Checks that stored preferences survive killed writes, leftover partial copies and damaged files.
 * Each test brings the file in the data directory into some state, opens it again and looks at
 * both the values and the files beside it.
 */
#include "engine/platform/preferences.h"

#include <csignal>
#include <thread>

#include <sys/wait.h>

#include "foundation/files/files.h"
#include "tests/support/engine/engine_test.h"

namespace vesk::test {
namespace {

using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, SurviveAKillDuringAWrite) {
    // The large value makes each write of the file long, so that a kill is likely to land in the
    // middle of one.
    const std::string ballast(200'000, 'x');
    Preferences::SetString("ballast", ballast);
    for (int round = 0; round < 5; ++round) {
        const pid_t writer = fork();
        if (writer == 0) {
            // The child stays in this loop until it is killed, so it does not run the rest of the
            // test.
            for (int count = 0;; ++count) Preferences::SetInt("count", count);
        }
        // The waits of 20, 27, 34, 41 and 48 milliseconds let the kills land at different points
        // of a write.
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + 7 * round));
        kill(writer, SIGKILL);
        // The writer must be gone before the file is opened and the directory listed.
        waitpid(writer, nullptr, 0);
        Preferences::Open(data_directory / "preferences.json");
        ASSERT_EQ(Preferences::GetString("ballast").size(), ballast.size());
        for (const auto& entry : std::filesystem::directory_iterator(data_directory.Path())) {
            // This also rules out a copy set aside as damaged: the file was readable after each
            // kill.
            EXPECT_FALSE(entry.path().filename().string().starts_with("preferences.json.")) << entry.path();
        }
    }
    // A string read as a number gives the caller's default.
    EXPECT_EQ(Preferences::GetInt("ballast", 7), 7);
}

TEST_F(PreferencesTest, TheCopyThatAKilledWriteLeftIsRemovedAtTheNextOpen) {
    Preferences::SetInt("kept", 1);
    WriteFileAtomically(data_directory / "preferences.json.partial-Ab12Cd", R"({"kept": 2)");
    Preferences::Open(data_directory / "preferences.json");
    // The value comes from the whole file; the 2 in the partial copy is not taken up.
    EXPECT_EQ(Preferences::GetInt("kept"), 1);
    EXPECT_FALSE(std::filesystem::exists(data_directory / "preferences.json.partial-Ab12Cd"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAside) {
    // The brackets match, so this text is refused for its depth alone.
    const std::string too_deep = "{\"a\": " + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const std::string& damaged : {std::string("{\"a\": 1"), too_deep}) {
        SCOPED_TRACE(damaged.substr(0, 16));
        // With the last round's copy gone, the check below can only find the one set aside in this
        // round.
        std::filesystem::remove(data_directory / "preferences.json.damaged");
        WriteFileAtomically(data_directory / "preferences.json", damaged);
        Preferences::Open(data_directory / "preferences.json");
        EXPECT_FALSE(Preferences::HasKey("a"));
        EXPECT_EQ(ReadFile(data_directory / "preferences.json.damaged"), damaged);
        EXPECT_TRUE(log.Has("set aside"));
        Preferences::SetInt("b", 2);
        Preferences::Open(data_directory / "preferences.json");
        EXPECT_EQ(Preferences::GetInt("b"), 2);
        Preferences::DeleteKey("b");
    }
}

}  // namespace
}  // namespace vesk::test
