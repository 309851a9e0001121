#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vesk {

/// Everything that is made for one member of the cast.
struct PackedPuppet {
    std::string series;
    std::string name;
    /// JSON for the scene renderer: the layers as SVG, and for each frame of each clip where they lie.
    std::string puppet;
    /// A bust, as SVG.
    std::string portrait;
};

/// Dresses and poses the cast of `folder`. Throws if its files are malformed or name something that isn't there.
std::vector<PackedPuppet> MakePuppets(const std::filesystem::path& folder);

}  // namespace vesk
