/*
 * Indexes the drawn groups of a folder's SVG files by part name, and draws a layer by copying the
 * groups that belong to it and to the wanted parts. In the copies, class names become plain
 * attributes with colours from the palette; the loaded files stay as they were, so one wardrobe
 * serves many palettes.
 */
#include "tools/puppets/wardrobe.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <set>
#include <sstream>
#include <stdexcept>

#include "foundation/text/rich_text.h"
#include "foundation/text/strings.h"

namespace vesk {
namespace {

/// Shadows are warm: they keep most of a colour's red.
Color Darker(Color colour) {
    // A grey of 250 gives 200, 180 and 172, cut down to whole numbers.
    const auto keep = [](uint8_t channel, double part) { return static_cast<uint8_t>(channel * part); };
    return {keep(colour.r, 0.8), keep(colour.g, 0.72), keep(colour.b, 0.69)};
}

Color Lighter(Color colour) {
    // Goes 40% of the way to 250: 100 becomes 160.
    const auto lift = [](uint8_t channel) { return static_cast<uint8_t>(std::lerp(channel, 250, 0.4)); };
    return {lift(colour.r), lift(colour.g), lift(colour.b)};
}

bool TakeSuffix(std::string_view& text, std::string_view suffix) {
    if (!text.ends_with(suffix)) return false;
    text.remove_suffix(suffix.size());
    return true;
}

std::string ColourNamed(std::string_view name, const PuppetPalette& palette) {
    // `skin-dark` looks up `skin` and darkens it. A missing entry and one that doesn't parse both
    // throw.
    const bool dark = TakeSuffix(name, "-dark");
    const bool light = TakeSuffix(name, "-light");
    const auto entry = palette.find(std::string(name));
    const std::optional<Color> colour = entry == palette.end() ? std::nullopt : ParseColor(entry->second);
    if (!colour) throw std::runtime_error("the puppets have no colour " + std::string(name));
    return (dark ? Darker(*colour) : light ? Lighter(*colour) : *colour).ToString();
}

void SetUnlessGiven(pugi::xml_node shape, const char* attribute, const std::string& value) {
    // What the drawing sets itself wins, and among classes the first to set an attribute.
    if (!shape.attribute(attribute)) shape.append_attribute(attribute) = value.c_str();
}

/// Turns a shape's classes into plain attributes, which every SVG renderer knows.
void Paint(pugi::xml_node shape, const PuppetPalette& palette) {
    // A copy, as the attribute's own text goes with the attribute.
    const std::string classes = shape.attribute("class").value();
    shape.remove_attribute("class");
    // Ahead of the loop, or a line class before `dots` would set 1.4 first.
    if (Contains(classes, "dots")) SetUnlessGiven(shape, "stroke-width", "2.2");
    for (std::string_view name : Split(classes, " ")) {
        if (name == "flat") {
            SetUnlessGiven(shape, "stroke", "none");
        } else if (name == "dots") {
            // With the round caps that Draw sets, so short a dash shows as a dot.
            SetUnlessGiven(shape, "stroke-dasharray", "0.1 4.6");
        } else if (TakeSuffix(name, "-line")) {
            SetUnlessGiven(shape, "fill", "none");
            SetUnlessGiven(shape, "stroke", ColourNamed(name, palette));
            SetUnlessGiven(shape, "stroke-width", "1.4");
        } else {
            SetUnlessGiven(shape, "fill", ColourNamed(name, palette));
        }
    }
}

}  // namespace

Wardrobe::Wardrobe(const std::filesystem::path& folder) {
    // The set sorts the paths, as directory order is unspecified. Groups of one part keep their
    // order of insertion in the multimap, so this fixes which of them is drawn on top.
    const std::set<std::filesystem::path> paths(std::filesystem::directory_iterator(folder), {});
    for (const std::filesystem::path& path : paths) {
        if (path.extension() != ".svg") continue;
        // The nodes in `groups_by_part_` point into these documents; a list never moves its
        // elements.
        pugi::xml_document& file = files_.emplace_back();
        if (const pugi::xml_parse_result result = file.load_file(path.c_str()); !result) {
            throw std::runtime_error(path.string() + ": " + result.description());
        }
        for (const pugi::xml_node group : file.document_element().children("g")) {
            for (const std::string_view part : Split(group.attribute("data-parts").value(), " ")) {
                groups_by_part_.emplace(part, group);
            }
        }
    }
}

bool Wardrobe::Has(const std::string& part) const {
    return groups_by_part_.contains(part);
}

std::string Wardrobe::AttackOf(const std::vector<std::string>& parts) const {
    // Goes by the map's order of part names, not by the order of `parts`, when several have an
    // attack.
    for (const auto& [part, group] : groups_by_part_) {
        const pugi::xml_attribute attack = group.attribute("data-attack");
        if (attack && std::ranges::count(parts, part) > 0) return attack.value();
    }
    return "thrust";  // With nothing in the hand, this is a punch.
}

std::string Wardrobe::Draw(const std::vector<std::string>& parts, const std::string& layer,
                           const PuppetPalette& palette) const {
    pugi::xml_document drawing;
    for (const std::string& part : parts) {
        const auto [first, last] = groups_by_part_.equal_range(part);
        for (const auto& [name, group] : std::ranges::subrange(first, last)) {
            if (layer != group.attribute("data-layer").value()) continue;
            pugi::xml_node copy = drawing.append_copy(group);
            for (const char* mark : {"data-parts", "data-layer", "data-attack"}) copy.remove_attribute(mark);
            // Only the group's direct children are painted, so colour classes belong on them.
            for (const pugi::xml_node shape : copy) Paint(shape, palette);
        }
    }
    if (!drawing.first_child()) return {};

    std::ostringstream svg;
    svg << R"(<g stroke=")" << ColourNamed("ink", palette)
        << R"(" stroke-width="2" stroke-linejoin="round" stroke-linecap="round">)";
    drawing.print(svg, "", pugi::format_raw);
    svg << "</g>";
    return svg.str();
}

}  // namespace vesk
