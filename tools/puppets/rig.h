#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace vesk {

/// Where a joint is in a pose: art units from the point between the feet, y down, degrees clockwise.
struct JointPlace {
    double x = 0, y = 0, angle = 0, scale = 1;
};

/// The skeleton that all puppets share, and its clips. assets/art/puppets/README.md describes the file.
class Rig {
public:
    struct Layer {
        std::string art;
        size_t joint = 0;
        bool held = false;
        bool cued = false;
        bool paired = false;
    };

    struct Clip {
        int frames = 1;
        bool loops = false;
        /// For a joint's name, "x" or "y": its departure from the stance, by time from 0 to 1.
        std::map<std::string, std::map<double, double>> channels;
        /// When each cued layer shows.
        std::map<std::string, std::pair<double, double>> cues;

        double TimeOfFrame(int frame) const;
        double Value(const std::string& channel, double time) const;
        bool Shows(const Layer& layer, double time) const;
    };

    explicit Rig(const nlohmann::json& description);

    /// Back to front.
    const std::vector<Layer>& Layers() const { return layers_; }
    const Clip& ClipNamed(const std::string& name) const { return clips_.at(name); }
    size_t JointNamed(const std::string& name) const;

    /// The place of every joint.
    std::vector<JointPlace> Pose(const Clip& clip, double time) const;

private:
    struct Joint {
        std::string name;
        size_t parent = 0;
        JointPlace stance;
        double upright = 0;
        double trail = 0;
        bool rests = false;
    };

    std::vector<JointPlace> Place(const Clip& clip, double time, const std::vector<double>& swings) const;

    std::vector<Joint> joints_;
    std::vector<Layer> layers_;
    std::map<std::string, Clip> clips_;
};

}  // namespace vesk
