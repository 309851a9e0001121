/*
 * Attaches a name, a title and a status mark to an avatar's object and keeps them in step with its
 * view model. The first activation looks the view model up and listens to its property changes,
 * and one full refresh then rewrites all three from the current values. Each drawable is created
 * once, placed, and afterwards only switched on and off.
 */
#include "client/world/avatars/name_plate.h"

#include "client/net/game_manager.h"
#include "engine/binding/data_context.h"
#include "foundation/text/rich_text.h"

namespace vesk {
namespace {

struct Line {
    float height;
    float font_size;
};
constexpr Line kNameLine{-1.7f, 0.9f};
constexpr Line kTitleLine{-2.75f, 0.8f};
constexpr Vec2 kMarkSize{1.8f, 1.8f};

/// Pure colours glare, and pure red is lost in its ink outline, so each is washed with white.
Color Softened(Color color) {
    // Moves a channel two fifths of the way to 255: 0 becomes 102, and 255 stays. The sum is done
    // in int and never passes 255, so the cast loses nothing.
    const auto wash = [](uint8_t channel) { return static_cast<uint8_t>(channel + (255 - channel) * 2 / 5); };
    return {wash(color.r), wash(color.g), wash(color.b), color.a};
}

/// Whose name gives way to whose, where names run into each other or lie under a control.
int RankOf(const MmoItemViewModel& avatar) {
    // Without the check for an empty id, an avatar that has none would match a hero whose id is
    // still empty.
    if (!avatar.Id.IsEmpty() && avatar.Id == *HeroIdentity::Id) return NamePlate::kHeroRank;
    const bool player = avatar.MmoType == MmoTypeCode::Character || avatar.MmoType == MmoTypeCode::Mirror;
    return player ? NamePlate::kPlayerRank : NamePlate::kFixtureRank;
}

void Write(SceneObject& object, Handle<TextLabel>& label, Line line, bool shown, const std::string& text, Color color,
           int rank) {
    if (shown && !label) {
        label = object.Add<TextLabel>();
        label->Offset.y = line.height;
        label->FontSize = line.font_size;
    }
    // Null here means that the label has never been needed, so there is nothing to hide.
    if (!label) return;
    label->SetEnabled(shown);
    label->LayoutRank = rank;
    label->Text = ShownText(text, kLongestShownName);
    label->Tint = Softened(color);
}

}  // namespace

void NamePlate::OnFirstActivated() {
    avatar_ = DataContext::SourceOf<MmoItemViewModel>(Object());
    if (!avatar_) return;
    avatar_->PropertyChanged.Listen(this, [this](std::string_view name) {
        // Nothing drawn here depends on Destination, so its changes need no refresh.
        if (name != avatar_->Destination.MemberName()) Refresh();
    });
    Refresh();
}

void NamePlate::Refresh() {
    const MmoItemViewModel& avatar = *avatar_;
    const bool shown = !avatar.HideAll;
    const int rank = RankOf(avatar);
    Write(Object(), name_, kNameLine, shown && avatar.ShowName, avatar.MmoName, avatar.NameColor, rank);
    Write(Object(), title_, kTitleLine, shown && avatar.ShowTitle, avatar.MmoTitle, avatar.TitleColor, rank);

    const bool marked = shown && (avatar.IsInBattle || avatar.IsLeader);
    if (marked && !mark_) {
        mark_ = Object().Add<Sprite>(Art(), Sprite::kFoot, DrawOrder::kOverhead);
        mark_->Size = kMarkSize;
        mark_->Offset.y = kMarkHeight;
    }
    if (!mark_) return;
    mark_->SetEnabled(marked);
    // Fighting outranks leading: a leader in battle shows the battle picture.
    mark_->Picture = avatar.IsInBattle ? "art/ui/in_battle.svg" : "art/ui/team_flag.svg";
}

}  // namespace vesk
