#include "tools/puppets/puppets.h"

#include "tools/pack/sources.h"
#include "tools/pack/steps.h"

namespace vesk {

void PackPuppets(const PackFolders& folders) {
    const std::vector<PackedPuppet> cast = MakePuppets(folders.source / "art/puppets");
    // Those that have left the cast must not stay in the catalogue.
    for (const char* folder : {"puppets", "portraits"}) std::filesystem::remove_all(folders.output / folder);
    for (const PackedPuppet& model : cast) {
        WriteOutput(folders.output / "puppets" / model.series / (model.name + ".json"), model.puppet);
        WriteOutput(folders.output / "portraits" / (model.name + ".svg"), model.portrait);
    }
}

}  // namespace vesk
