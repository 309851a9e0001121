/*
 * Turns the command line into Options, starting from defaults that the environment gives. Flags
 * are parsed into locals and translated afterwards, since several of them fold into one enum or
 * path. A bad option leaves as the parser's exception, while a call for help prints the text and
 * yields nothing.
 */
#include "app/options.h"

#include <iostream>

#include <CLI/CLI.hpp>

namespace vesk {
namespace {

std::filesystem::path DefaultDataDirectory() {
    // A variable that is set but empty counts as unset. With only HOME=/home/ann the result is
    // /home/ann/.local/share/vesk; without HOME it lies under the working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / "vesk";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/vesk";
}

}  // namespace

std::optional<Options> ParseOptions(int argc, const char* const* argv) {
    Options options;
    bool portrait = false;
    std::string data_directory = DefaultDataDirectory(), settings_file;

    CLI::App parser("Vesk, a game among the warring generals", "vesk");
    parser.add_flag("--portrait", portrait, "Play in an upright window");
    parser.add_option("--data-dir", data_directory, "Keep preferences, cache and logs here")->type_name("DIR");
    parser.add_option("--settings", settings_file, "Use the services that this file names")->check(CLI::ExistingFile);
    parser.add_flag("--verbose", options.verbose, "Print the log");
    auto* ladder_option = parser.add_flag("--ladder-app", options.ladder_app, "Start in the ladder mini-app");
    bool battle_test = false, debug_scene = false;
    auto* battle_option = parser.add_flag(
        "--battle-test", battle_test, "Watch the server's simulated battles, without an account, in place of the game");
    battle_option->excludes(ladder_option);
    parser.add_flag("--debug-scene", debug_scene, "Open the developers' debug scene in place of the game")
        ->excludes(battle_option)
        ->excludes(ladder_option);
    try {
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << parser.help();
        return std::nullopt;
    }

    // The exclusions above let at most one of the two flags through, so the order of this test
    // hides no choice.
    options.test_scene = battle_test ? TestScene::BattleTest : debug_scene ? TestScene::Debug : TestScene::None;
    options.orientation = portrait ? Orientation::Portrait : Orientation::Landscape;
    options.data_directory = data_directory;
    options.settings_file = settings_file;
    // Goes from the program up two levels, whatever the working directory: /opt/vesk/bin/vesk
    // gives /opt/vesk, under which assets/ is looked for.
    options.installation = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    return options;
}

}  // namespace vesk
