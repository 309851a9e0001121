#pragma once

#include <filesystem>

// The packer's steps. The build runs each when its own inputs have changed, and the catalogue last.
// What is wrong with the sources is thrown, naming the file.

namespace vesk {

struct PackFolders {
    std::filesystem::path source;  ///< the repository's assets/
    std::filesystem::path output;
};

/// Makes tables/config.bytes: each text table as an encrypted workbook, in one encrypted archive.
void PackTables(const PackFolders& folders);

/// Makes sound/<category>/<name>.wav from the scores.
void PackSounds(const PackFolders& folders);

/// Makes puppets/<series>/<name>.json and portraits/<name>.svg for the cast.
void PackPuppets(const PackFolders& folders);

/// Gives the sources and what the other steps made their keys and labels, by the rules in pack.json. Copies those that
/// ship and those that a server offers, and removes those that are gone.
void PackCatalogue(const PackFolders& folders);

}  // namespace vesk
