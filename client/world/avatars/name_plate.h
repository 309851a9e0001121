#pragma once

#include "client/world/avatars/mmo_item_view_model.h"
#include "engine/drawing/drawables.h"

namespace vesk {

/// Shows the name and title of the avatar above it under its feet, and over its head whether it fights or leads a team.
class NamePlate final : public Component {
public:
    /// Just clear of a figure's hat.
    static constexpr float kMarkHeight = Puppet::kHeight + 0.5f;
    /// Where names run into each other or lie under a control, the hero's keeps its place, and the players' give way
    /// to those of the NPCs and the exits, which stand still.
    static constexpr int kHeroRank = 3, kFixtureRank = 2, kPlayerRank = 1;

private:
    void OnFirstActivated() override;
    void Refresh();

    Handle<MmoItemViewModel> avatar_;
    // Each is made when it is first needed: most avatars only ever have a name.
    Handle<TextLabel> name_, title_;
    Handle<Sprite> mark_;
};

}  // namespace vesk
