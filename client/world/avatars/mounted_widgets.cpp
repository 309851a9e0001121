/*
 * Builds the drawables of name tags, floating texts and flags, and binds those that change to the
 * item's properties. The setters thus write only properties, and labels and sprites follow through
 * the bindings made in `Build`. A floating text also starts to fade after its first frame.
 */
#include "client/world/avatars/mounted_widgets.h"

#include "engine/motion/tween.h"

namespace vesk {
namespace {

constexpr float kLineHeight = 1.1f;
constexpr Vec2 kPictureSize{1.8f, 1.8f};
constexpr float kTextSeconds = 1.5f;

TextLabel& AddLine(SceneObject& object, Property<std::string>& text, Property<Color>& color) {
    TextLabel& label = object.Add<TextLabel>();
    text.Bind(&label, [&label](const std::string& value) { label.Text = value; });
    color.Bind(&label, [&label](Color value) { label.Tint = value; });
    return label;
}

Sprite& AddPicture(SceneObject& object, Art picture) {
    Sprite& sprite = object.Add<Sprite>(std::move(picture), Sprite::kFoot, DrawOrder::kOverhead);
    sprite.Size = kPictureSize;
    return sprite;
}

void Stack(Drawable& part, int line, Property<bool>& shown) {
    part.Offset.y = static_cast<float>(line) * kLineHeight;
    shown.Bind(&part, [&part](bool value) { part.SetEnabled(value); });
}

}  // namespace

void MountedNameTag::SetName(std::string name, Color color) {
    ShowName = true;
    MmoName = std::move(name);
    NameColor = color;
}

void MountedNameTag::SetTitle(std::string title, Color color) {
    ShowTitle = true;
    MmoTitle = std::move(title);
    TitleColor = color;
}

void MountedNameTag::Build(SceneObject& widget) {
    Stack(AddLine(widget, MmoName, NameColor), 0, ShowName);
    Stack(AddLine(widget, MmoTitle, TitleColor), 1, ShowTitle);
    // Qualified, since the property `Sprite` hides the type of that name in this struct.
    vesk::Sprite& picture = AddPicture(widget, {});
    Stack(picture, 2, ShowSprite);
    Sprite.Bind(&picture, [&picture](const std::string& key) { picture.Picture = key; });
}

void MountedText::SetMessage(std::string message, Color color) {
    Message = std::move(message);
    MessageColor = color;
}

void MountedText::Build(SceneObject& widget) {
    Text = AddLine(widget.AddChild("Text"), Message, MessageColor);
}

void MountedText::AfterFirstFrame() {
    TextLabel& label = *Text;
    // Destroys the child object made in `Build`, and not the widget, so the item's `Transform`
    // outlives the text.
    Tween(label).Fade(label.Alpha, 0, kTextSeconds).Call([&label] { label.Object().Destroy(); });
}

void MountedFlag::Build(SceneObject& widget) {
    AddPicture(widget, "art/ui/team_flag.svg");
}

}  // namespace vesk
