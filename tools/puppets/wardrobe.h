#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace vesk {

/// Colours as `#RRGGBB`, by the names that the parts use as classes.
using PuppetPalette = std::map<std::string, std::string>;

/// Every drawn part: the groups of all SVG files in one folder.
class Wardrobe {
public:
    explicit Wardrobe(const std::filesystem::path& folder);

    bool Has(const std::string& part) const;
    /// The clip with which someone who has these parts attacks.
    std::string AttackOf(const std::vector<std::string>& parts) const;
    /// What the parts add to one layer, in their order, as coloured SVG; empty if they add nothing.
    std::string Draw(const std::vector<std::string>& parts, const std::string& layer,
                     const PuppetPalette& palette) const;

private:
    std::list<pugi::xml_document> files_;
    std::multimap<std::string, pugi::xml_node> groups_by_part_;
};

}  // namespace vesk
