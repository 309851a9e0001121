/*
 * Dresses each model of cast.json and turns it into scene JSON and a portrait. The constructor of
 * DressedPuppet merges the model's colours into its palette and draws its parts layer by layer;
 * Puppet and Portrait then place those same pieces with poses from the shared rig. A piece's
 * position in `pieces_` is both its drawing order and the number by which frames refer to it, so
 * the list must stay as the constructor leaves it. The rig and the wardrobe are read once and
 * serve the whole cast.
 */
#include "tools/puppets/puppets.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "foundation/text/format.h"
#include "foundation/text/strings.h"
#include "tools/puppets/rig.h"
#include "tools/puppets/wardrobe.h"

namespace vesk {
namespace {

using nlohmann::json;

/// Listed among a model's parts, this puts its weapon into the other hand too.
constexpr std::string_view kPair = "pair";

json ReadJson(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("can't read " + path.string());
    return json::parse(file);
}

// Two decimals keep the many frame entries short: 12.3456 becomes 12.35.
double Rounded(double value) {
    return std::round(value * 100) / 100;
}

/// One model in its parts and colours.
class DressedPuppet {
public:
    DressedPuppet(const Rig& rig, const Wardrobe& wardrobe, PuppetPalette palette, const json& model)
        : rig_(rig), palette_(std::move(palette)), build_(model.value("build", json{1, 1})) {
        for (const auto& [name, colour] : model.at("colours").items()) {
            // An override must name a colour that the palette has, so a misspelt one fails here
            // instead of being added unused.
            if (!palette_.contains(name)) throw std::runtime_error("the puppets have no colour " + name);
            palette_[name] = colour;
        }
        std::vector<std::string> parts;
        for (const std::string_view part : Split(model.at("parts").get_ref<const std::string&>(), " ")) {
            parts.emplace_back(part);
        }
        // Taken out before the check below, since this word is a switch and not a drawn part.
        const bool pair = std::erase(parts, kPair) > 0;
        for (const std::string& part : parts) {
            if (!wardrobe.Has(part)) throw std::runtime_error("the puppets have no part " + part);
        }
        attack_ = wardrobe.AttackOf(parts);
        for (const Rig::Layer& layer : rig.Layers()) {
            std::string svg = wardrobe.Draw(parts, layer.art, palette_);
            // Layers to which the parts add nothing are dropped, so piece numbers count only what
            // is kept; paired layers also need the pair.
            if (!svg.empty() && (pair || !layer.paired)) pieces_.push_back({layer, std::move(svg)});
        }
    }

    std::string Puppet() const {
        json puppet{{"build", build_}};
        for (const Piece& piece : pieces_) puppet["layers"].push_back({{"svg", piece.svg}, {"held", piece.layer.held}});
        for (const char* clip : {"idle", "walk", "damage", "die"}) puppet["clips"][clip] = Frames(clip);
        puppet["clips"]["attack"] = Frames(attack_);
        return puppet.dump();
    }

    std::string Portrait() const {
        const Rig::Clip& idle = rig_.ClipNamed("idle");
        const std::vector<JointPlace> pose = rig_.Pose(idle, 0);
        std::string figure;
        for (const Piece& piece : pieces_) {
            if (piece.layer.held || !idle.Shows(piece.layer, 0)) continue;
            const JointPlace& at = pose[piece.layer.joint];
            figure += Format(R"svg(<g transform="translate({0} {1}) rotate({2}) scale({3})">{4}</g>)svg", Rounded(at.x),
                             Rounded(at.y), Rounded(at.angle), Rounded(at.scale), piece.svg);
        }
        // The transforms apply from right to left: the head joint goes to the origin, is scaled by
        // 1.2 and lands at (59, 104). A point 50 units above it ends up at y = 104 - 60 = 44.
        const JointPlace& neck = pose[rig_.JointNamed("head")];
        return Format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">)svg"
                      R"svg(<rect width="128" height="128" fill="{0}"/>)svg"
                      R"svg(<rect width="128" height="128" fill="{1}" opacity="0.42"/>)svg"
                      R"svg(<circle cx="66" cy="60" r="54" fill="{0}" opacity="0.75"/>)svg"
                      R"svg(<g transform="translate(59 104) scale(1.2) translate({2} {3})">{4}</g></svg>)svg",
                      palette_.at("backing"), palette_.at("accent"), Rounded(-neck.x), Rounded(-neck.y), figure);
    }

private:
    struct Piece {
        Rig::Layer layer;
        std::string svg;
    };

    json Frames(const std::string& name) const {
        const Rig::Clip& clip = rig_.ClipNamed(name);
        json frames = json::array();
        for (int frame = 0; frame < clip.frames; ++frame) {
            const double time = clip.TimeOfFrame(frame);
            const std::vector<JointPlace> pose = rig_.Pose(clip, time);
            // A frame in which nothing shows still gets its empty array, so that positions match
            // frame numbers.
            json& placed = frames.emplace_back(json::array());
            for (size_t i = 0; i < pieces_.size(); ++i) {
                // Hidden pieces are left out, which is why each entry starts with the piece's
                // number.
                if (!clip.Shows(pieces_[i].layer, time)) continue;
                const JointPlace& at = pose[pieces_[i].layer.joint];
                placed.push_back({i, Rounded(at.x), Rounded(at.y), Rounded(at.angle), Rounded(at.scale)});
            }
        }
        return frames;
    }

    // Borrowed; the rig must outlive this object.
    const Rig& rig_;
    PuppetPalette palette_;
    json build_;
    std::string attack_;
    std::vector<Piece> pieces_;
};

}  // namespace

std::vector<PackedPuppet> MakePuppets(const std::filesystem::path& folder) {
    const json description = ReadJson(folder / "rig.json");
    const json cast = ReadJson(folder / "cast.json");
    const Rig rig(description);
    const Wardrobe wardrobe(folder);

    std::vector<PackedPuppet> packed;
    for (const auto& [series, models] : cast.items()) {
        for (const auto& [name, model] : models.items()) {
            try {
                // Each model starts from a fresh copy of the palette, so its colours don't carry
                // over to the next.
                const DressedPuppet dressed(rig, wardrobe, description.at("palette"), model);
                packed.push_back({series, name, dressed.Puppet(), dressed.Portrait()});
            } catch (const std::exception& error) {
                throw std::runtime_error(name + ": " + error.what());
            }
        }
    }
    return packed;
}

}  // namespace vesk
