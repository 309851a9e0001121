/*
 * Renders each score below the source folder's `sound` to a WAV named after the score; one file
 * may hold several.
 */
#include "tools/pack/sources.h"
#include "tools/pack/steps.h"
#include "tools/sound/mixer.h"

namespace vesk {

void PackSounds(const PackFolders& folders) {
    // Drops sounds whose score is gone or renamed.
    std::filesystem::remove_all(folders.output / "sound");
    for (const std::filesystem::path& file : FilesBelow(folders.source / "sound", ".score")) {
        for (const Score& score : ParseScores(ReadSource(file), file.string())) {
            WriteOutput(folders.output / "sound" / (score.name + ".wav"), ToWav(Perform(score)));
        }
    }
}

}  // namespace vesk
