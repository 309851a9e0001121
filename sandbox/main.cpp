/*
 * Fills the namespace-level `options` from the command line, creates the data directory, opens the
 * log in it and hands control to `RunServer`. Parsing comes first because the directory and log
 * paths are read from `options`.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "foundation/log/log.h"
#include "sandbox/core/options.h"
#include "sandbox/core/server.h"

int main(int argc, char** argv) {
    using vesk::sandbox::options;

    CLI::App app("A stand-in, on loopback, for the game server, the battle server and the web service.");
    // Must precede the options below, which inherit it as they are added: help then shows the
    // value each variable holds at that moment as its default.
    app.option_defaults()->always_capture_default();
    app.add_option("--data-dir", options.data_dir, "Where accounts, characters and the log are kept")->required();
    app.add_option("--assets", options.assets, "The packed assets")->required()->check(CLI::ExistingDirectory);
    app.add_option("--write-settings", options.settings_file, "Write the client's settings here, once listening");
    app.add_option("--game-port", options.game_port, "UDP port of the first game server; 0 takes a free one");
    app.add_option("--battle-port", options.battle_port, "UDP port of the battle server; 0 takes a free one");
    app.add_option("--http-port", options.http_port, "TCP port of the web service; 0 takes a free one");
    app.add_option("--demo-password", options.demo_password, "Password of the accounts that a new sandbox starts with");
    app.add_option("--sms-code", options.sms_code, "The code that every registration expects");
    app.add_option("--archive-password", options.archive_password, "Password of the static-data archive");
    app.add_option("--workbook-password", options.workbook_password, "Password of the workbooks in it");
    app.add_option("--control-socket", options.control_socket, "An inherited socket through which a test steers");
    app.add_flag("--exit-with-parent", options.exit_with_parent, "End when the starting process ends");
    app.add_flag("--verbose", options.verbose, "Show every request");
    // Returns from `main` on `--help` or a bad argument, before the data directory is created.
    CLI11_PARSE(app, argc, argv);

    try {
        // `sandbox.log` goes in here, so this must precede `OpenLog`; a directory that already
        // exists is no error.
        std::filesystem::create_directories(options.data_dir);
        vesk::OpenLog({options.data_dir / "sandbox.log", options.verbose});
        vesk::sandbox::RunServer();
        return 0;
    } catch (const std::exception& error) {
        // The exception may come from before the log is open, so the message goes to stderr.
        std::cerr << "vesk-sandbox: " << error.what() << '\n';
        return 1;
    }
}
