#pragma once

#include "engine/binding/property.h"
#include "engine/drawing/camera.h"

namespace vesk {

/// The engine's side of a layout's model preview. The shell keeps one object with this component for each such control,
/// active while the control can be seen, with the component as its data context.
class RawImage final : public Component {
public:
    /// What the layout asks for; empty for nothing.
    Property<std::string> ModelName{this, "ModelName"};
    /// What the control shows.
    Handle<Camera> Texture;

    /// Set by the game: adds what turns the name into a picture.
    static inline Static<SceneObject::Builder> Equip;
};

}  // namespace vesk
