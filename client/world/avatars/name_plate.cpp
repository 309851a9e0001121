#include "client/world/avatars/name_plate.h"

#include "engine/binding/data_context.h"

namespace vesk {
namespace {

struct Line {
    float height;
    float font_size;
};
constexpr Line kNameLine{-1.9f, 0.9f};
constexpr Line kTitleLine{-2.9f, 0.8f};
constexpr Vec2 kMarkSize{1.8f, 1.8f};

void Write(SceneObject& object, Handle<TextLabel>& label, Line line, bool shown, const std::string& text, Color color) {
    if (shown && !label) {
        label = object.Add<TextLabel>();
        label->Offset.y = line.height;
        label->FontSize = line.font_size;
    }
    if (!label) return;
    label->SetEnabled(shown);
    label->Text = text;
    label->Tint = color;
}

}  // namespace

void NamePlate::OnFirstActivated() {
    avatar_ = DataContext::SourceOf<MmoItemViewModel>(Object());
    if (!avatar_) return;
    avatar_->PropertyChanged.Listen(this, [this](std::string_view name) {
        if (name != avatar_->Destination.MemberName()) Refresh();
    });
    Refresh();
}

void NamePlate::Refresh() {
    const MmoItemViewModel& avatar = *avatar_;
    const bool shown = !avatar.HideAll;
    Write(Object(), name_, kNameLine, shown && avatar.ShowName, avatar.MmoName, avatar.NameColor);
    Write(Object(), title_, kTitleLine, shown && avatar.ShowTitle, avatar.MmoTitle, avatar.TitleColor);

    const bool marked = shown && (avatar.IsInBattle || avatar.IsLeader);
    if (marked && !mark_) {
        mark_ = Object().Add<Sprite>(Art(), Sprite::kFoot, DrawOrder::kOverhead);
        mark_->Size = kMarkSize;
        mark_->Offset.y = kMarkHeight;
    }
    if (!mark_) return;
    mark_->SetEnabled(marked);
    mark_->Picture = avatar.IsInBattle ? "art/ui/in_battle.svg" : "art/ui/team_flag.svg";
}

}  // namespace vesk
