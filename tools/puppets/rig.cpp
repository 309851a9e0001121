/*
 * Reads a skeleton with its clips and works out where its joints lie at a given time. Pose places
 * the joints twice without swing, now and a moment earlier, derives from the difference how far
 * trailing joints swing, and places them again with it. Place goes through the joints once in file
 * order, each built on its parent, and then sets the figure on the ground.
 */
#include "tools/puppets/rig.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace vesk {
namespace {

/// Cloth and hair answer to where their rivet was this long ago, as a part of the clip.
constexpr double kTrailDelay = 0.16;
constexpr double kWidestSwing = 38;

Rig::Clip ReadClip(const nlohmann::json& description) {
    Rig::Clip clip{.frames = description.at("frames"), .loops = description.value("loops", false)};
    if (description.contains("cues")) description.at("cues").get_to(clip.cues);
    for (const nlohmann::json& key : description.at("keys")) {
        for (const auto& [channel, value] : key.items()) {
            if (channel != "at") clip.channels[channel][key.at("at")] = value;
        }
    }
    for (auto& [channel, values] : clip.channels) {
        // Gives each channel a value at 0 and at 1, which Value relies on. A lone key at 0.5 thus
        // departs from 0 and returns to it. A loop without an end key closes on its start, so the
        // start is filled in first.
        values.try_emplace(0, 0);
        values.try_emplace(1, clip.loops ? values.at(0) : 0);
    }
    return clip;
}

}  // namespace

double Rig::Clip::TimeOfFrame(int frame) const {
    // Four looping frames fall at 0, 0.25, 0.5 and 0.75, since 1 would repeat the first; four that
    // play once fall at 0, 1/3, 2/3 and 1.
    return static_cast<double>(frame) / (loops ? frames : std::max(frames - 1, 1));
}

double Rig::Clip::Value(const std::string& channel, double time) const {
    const auto found = channels.find(channel);
    if (found == channels.end()) return 0;
    // Pose asks for times below 0: -0.06 becomes 0.94 in a loop and 0 otherwise.
    time = loops ? time - std::floor(time) : std::clamp(time, 0.0, 1.0);
    const auto next = found->second.upper_bound(time);
    const auto& [from_time, from] = *std::prev(next);
    if (next == found->second.end()) return from;
    const double part = (time - from_time) / (next->first - from_time);
    // Eases in and out of each key: a quarter of the way in time covers 0.156 of the distance.
    return std::lerp(from, next->second, part * part * (3 - 2 * part));
}

bool Rig::Clip::Shows(const Layer& layer, double time) const {
    if (!layer.cued) return true;
    const auto cue = cues.find(layer.art);
    return cue != cues.end() && cue->second.first <= time && time <= cue->second.second;
}

Rig::Rig(const nlohmann::json& description) {
    for (const nlohmann::json& joint : description.at("joints")) {
        // JointNamed sees only the joints read so far, so a parent must come before its children,
        // as Place needs.
        joints_.push_back({
            .name = joint.at("name"),
            .parent = joints_.empty() ? 0 : JointNamed(joint.at("on")),
            .stance = {joint.at("at").at(0), joint.at("at").at(1), joint.value("stance", 0.0),
                       joint.value("scale", 1.0)},
            .upright = joint.value("upright", 0.0),
            .trail = joint.value("trail", 0.0),
            .rests = joint.value("rests", false),
        });
    }
    for (const nlohmann::json& layer : description.at("layers")) {
        layers_.push_back({layer.at("art"), JointNamed(layer.at("on")), layer.value("held", false),
                           layer.value("cued", false), layer.value("paired", false)});
    }
    for (const auto& [name, clip] : description.at("clips").items()) {
        clips_[name] = ReadClip(clip);
        for (const auto& [channel, values] : clips_[name].channels) {
            // Called for its throw: a channel must name a joint.
            if (channel != "x" && channel != "y") JointNamed(channel);
        }
    }
}

size_t Rig::JointNamed(const std::string& name) const {
    const auto found = std::ranges::find(joints_, name, &Joint::name);
    if (found == joints_.end()) throw std::runtime_error("the puppet rig has no joint " + name);
    return static_cast<size_t>(found - joints_.begin());
}

std::vector<JointPlace> Rig::Pose(const Clip& clip, double time) const {
    std::vector<double> swings(joints_.size());
    const std::vector<JointPlace> now = Place(clip, time, swings);
    const std::vector<JointPlace> before = Place(clip, time - kTrailDelay, swings);
    // A clip that plays once must come to rest in its last pose.
    const double liveliness = clip.loops ? 1 : std::min((1 - time) / kTrailDelay, 1.0);
    for (size_t i = 0; i < joints_.size(); ++i) {
        const double swing = joints_[i].trail * (now[i].x - before[i].x);
        // With a trail of 2, a joint now 30 units further right swings 38 degrees and not 60, and
        // one 30 further left swings -19.
        swings[i] = liveliness * std::clamp(swing, -kWidestSwing / 2, kWidestSwing);
    }
    return Place(clip, time, swings);
}

std::vector<JointPlace> Rig::Place(const Clip& clip, double time, const std::vector<double>& swings) const {
    std::vector<JointPlace> places;
    double lowest = std::numeric_limits<double>::lowest();
    for (const Joint& joint : joints_) {
        const JointPlace parent = places.empty() ? JointPlace{} : places[joint.parent];
        const double radians = parent.angle * std::numbers::pi / 180;
        const double cos = std::cos(radians) * parent.scale, sin = std::sin(radians) * parent.scale;
        // `upright` is the share of the parent's angle that is shed: 20 degrees with 0.75 leaves
        // 5. `places.size()` is still this joint's own index.
        places.push_back({
            .x = parent.x + joint.stance.x * cos - joint.stance.y * sin,
            .y = parent.y + joint.stance.x * sin + joint.stance.y * cos,
            .angle = parent.angle * (1 - joint.upright) + joint.stance.angle + clip.Value(joint.name, time) +
                     swings[places.size()],
            .scale = parent.scale * joint.stance.scale,
        });
        // With y down, the greatest y is the lowest point. Subtracting it below puts the lowest
        // resting joint at 0 before the clip's own y is added.
        if (joint.rests) lowest = std::max(lowest, places.back().y);
    }
    for (JointPlace& place : places) {
        place.x += clip.Value("x", time);
        place.y += clip.Value("y", time) - lowest;
    }
    return places;
}

}  // namespace vesk
