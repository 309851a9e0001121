#pragma once

#include "client/world/scenery/legend.h"
#include "engine/drawing/drawables.h"

namespace vesk::scenery {

/// Moves what moves about a prop. All of it follows from the time, so nothing piles up.
class Stirring final : public Component {
public:
    /// Adds the prop's wisps to `object`, which `body` shows.
    Stirring(std::shared_ptr<const Prop> prop, SceneObject& object, Sprite& body);

private:
    struct Wisp {
        const Wisps& kind;
        Sprite& sprite;
        /// The part of a lap by which it is ahead.
        float lead;
    };

    void OnUpdate() override;

    std::shared_ptr<const Prop> prop_;
    Sprite& body_;
    Vec2 place_;
    std::vector<Wisp> wisps_;
};

}  // namespace vesk::scenery
