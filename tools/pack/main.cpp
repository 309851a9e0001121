/*
 * Runs one packing step, chosen by name, on a source and an output folder, and turns a
 * std::exception from it into a message and exit code 1.
 */
#include <iostream>
#include <map>

#include <CLI/CLI.hpp>

#include "tools/pack/steps.h"

int main(int argc, char** argv) {
    const std::map<std::string, void (*)(const vesk::PackFolders&)> steps{
        {"tables", vesk::PackTables},
        {"sounds", vesk::PackSounds},
        {"puppets", vesk::PackPuppets},
        {"catalogue", vesk::PackCatalogue},
    };

    CLI::App options("Packs the game's assets.", "vesk-pack");
    std::string step;
    vesk::PackFolders folders;
    // Names outside the map are refused here, so `steps.at` below finds its entry.
    options.add_option("step", step, "What to make")->required()->check(CLI::IsMember(steps));
    options.add_option("source", folders.source, "The assets' sources")->required()->check(CLI::ExistingDirectory);
    options.add_option("output", folders.output, "Where the packed assets go")->required();
    // Returns from main on bad arguments or a call for help.
    CLI11_PARSE(options, argc, argv);

    try {
        steps.at(step)(folders);
    } catch (const std::exception& error) {
        std::cerr << "vesk-pack: " << error.what() << '\n';
        return 1;
    }
}
