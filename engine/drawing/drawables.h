#pragma once

#include <optional>
#include <span>

#include "engine/drawing/art.h"
#include "engine/scene/scene_object.h"

namespace vesk {

class ClipPlayer;
class GroundPicture;
class Puppet;
class Sprite;
class StatusBar;
class TextLabel;

/// The usual values of `Drawable::Order`; those between them are free.
struct DrawOrder {
    static constexpr int kGround = -300;
    static constexpr int kGroundMark = -200;  ///< what lies flat: rings, bridges, flowers
    static constexpr int kShadow = -100;
    static constexpr int kStanding = 0;
    static constexpr int kEffect = 100;
    static constexpr int kOverhead = 200;  ///< names, bars and numbers
};

/// Something that cameras see: a flat picture at its object's place and scale, drawn while it is enabled.
/// Its lengths are in scene units.
class Drawable : public Component {
public:
    class Visitor {
    public:
        virtual void Visit(const GroundPicture&) = 0;
        virtual void Visit(const Puppet&) = 0;
        virtual void Visit(const Sprite&) = 0;
        virtual void Visit(const StatusBar&) = 0;
        virtual void Visit(const TextLabel&) = 0;

    protected:
        ~Visitor() = default;
    };

    /// Multiplies its colours; for text and bars it is their colour.
    Color Tint;
    float Alpha = 1;
    /// Lower is drawn first; within one order the farther first, and then the older.
    int Order;
    /// Moves it right and up in the view, leaving its depth alone.
    Vec2 Offset{0};

    /// All that are enabled, in no order.
    static std::span<const Drawable* const> Enabled();
    /// Grows with each one that is made.
    uint64_t Serial() const { return serial_; }
    virtual void Accept(Visitor& visitor) const = 0;

protected:
    explicit Drawable(int order);

private:
    void OnEnabled() final;
    void OnDisabled() final;

    uint64_t serial_;
    mutable size_t slot_ = 0;
};

/// A jointed figure with its shadow, posed by its clip player and mirrored to the side that its object faces.
class Puppet final : public Drawable {
public:
    /// Of a figure of ordinary build, with its hat.
    static constexpr float kHeight = 5.5f;

    /// `figure` is the key of a packed puppet.
    explicit Puppet(Art figure) : Drawable(DrawOrder::kStanding), Figure(std::move(figure)) {}

    Art Figure;
    Handle<ClipPlayer> Player;
    /// The weapon is drawn unless this object is switched off.
    Handle<SceneObject> Weapon;

    /// `right` is the viewer's. Facing straight at or away from the viewer, it stays as it was.
    bool FacesLeft(Vec3 right) const;
    void Accept(Visitor& visitor) const override { visitor.Visit(*this); }

private:
    mutable bool faces_left_ = false;
};

/// A picture that faces the viewer: scenery, an effect, a mark on the ground that is drawn foreshortened.
class Sprite final : public Drawable {
public:
    static constexpr Vec2 kFoot{0.5f, 0};
    static constexpr Vec2 kMiddle{0.5f, 0.5f};

    explicit Sprite(Art picture, Vec2 anchor = kFoot, int order = DrawOrder::kStanding)
        : Drawable(order), Picture(std::move(picture)), Anchor(anchor) {}

    Art Picture;
    /// The point of it that lies on the object, from (0, 0) at its bottom left to (1, 1).
    Vec2 Anchor;
    /// Without one, `Camera::kStandardZoom` of its pixels make a unit.
    std::optional<Vec2> Size;
    bool Mirrored = false;
    /// Degrees clockwise about the anchor.
    float Spin = 0;

    void Accept(Visitor& visitor) const override { visitor.Visit(*this); }
};

/// A picture from above, north at its top, that lies on the ground with its south-west corner at the object. It may be
/// as large as a map: only what is in view is rasterised. The camera must look north.
class GroundPicture final : public Drawable {
public:
    GroundPicture(Art picture, Vec2 size) : Drawable(DrawOrder::kGround), Picture(std::move(picture)), Size(size) {}

    Art Picture;
    Vec2 Size;  ///< along x and z

    void Accept(Visitor& visitor) const override { visitor.Visit(*this); }
};

/// Plain text with an ink outline, centred above its object.
class TextLabel final : public Drawable {
public:
    explicit TextLabel(std::string text = {}) : Drawable(DrawOrder::kOverhead), Text(std::move(text)) {}

    std::string Text;
    float FontSize = 0.9f;
    /// Longer lines are broken.
    float MaxWidth = 14;
    /// Puts it in a speech bubble of this colour, without the outline.
    std::optional<Color> Bubble;
    /// Set, it keeps clear of the other labels that have one and of the controls over the scene: it moves a little
    /// aside, or fades where there is no room (`LabelLayout`). The labels of one object move as one, by the highest
    /// rank among them.
    std::optional<int> LayoutRank;

    void Accept(Visitor& visitor) const override { visitor.Visit(*this); }
};

/// A gauge on an ink track, centred on its object.
class StatusBar final : public Drawable {
public:
    explicit StatusBar(Color color) : Drawable(DrawOrder::kOverhead) { Tint = color; }

    /// Drawn as from 0 to 1; what is not a number is empty.
    float Fill = 1;
    Vec2 Size{3.6f, 0.45f};

    void Accept(Visitor& visitor) const override { visitor.Visit(*this); }
};

}  // namespace vesk
