#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/drawing/art.h"

// What maps are made of. assets/maps/README.md describes the text.

namespace vesk::scenery {

/// What a prop gives off, over and over: petals, leaves, smoke. Its way is given from the prop's foot.
struct Wisps {
    Art picture;
    Vec2 from{0}, to{0};
    /// How far to either side of that way they may be.
    float spread = 0;
    float seconds = 1;
    int count = 1;
};

/// A kind of thing that stands or lies on a map.
struct Prop {
    Art picture;
    bool flat = false;
    /// The ground that it closes northwards of its foot, and the ground that it opens about its middle.
    Vec2 blocks{0}, opens{0};
    /// Where its name is written, from its foot.
    Vec2 sign{0};
    /// How far it floats to either side.
    float roams = 0;
    std::vector<Wisps> wisps;
};

/// One colour of a small drawing that is painted into the ground.
struct Stroke {
    /// Empty for that of the coat.
    std::string colour;
    /// SVG path data, relative to where it is put.
    std::string path;
};

/// One pass of the brush over a surface.
struct Coat {
    enum class Kind { Fill, Blotches, Slabs, Strew, Fringe };

    Kind kind;
    std::vector<std::string> colours;
    float opacity = 1;
    /// How far beyond the region's edge it reaches, how unevenly, and how far it is moved south.
    float grow = 0, rough = 0, drop = 0;
    float spacing = 0;
    Vec2 size{0};
    std::vector<Stroke> mark;
};

/// A kind of ground.
struct Surface {
    bool blocks = false;
    /// Groves keep off it.
    bool bare = false;
    std::vector<Coat> coats;
};

class Legend {
public:
    /// Throws, naming the line that is wrong.
    explicit Legend(std::string_view text);

    /// Both throw if there is none.
    std::shared_ptr<const Prop> PropNamed(const std::string& name) const;
    std::shared_ptr<const Surface> SurfaceNamed(const std::string& name) const;

private:
    std::map<std::string, std::shared_ptr<Prop>> props_;
    std::map<std::string, std::shared_ptr<Surface>> surfaces_;
};

}  // namespace vesk::scenery
