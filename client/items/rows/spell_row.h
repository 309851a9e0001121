#pragma once

#include "client/ui/screen.h"
#include "shared/meta/rows/spells.h"

namespace vesk {

/// One skill at one level.
struct AnimalSpellViewModel : Bindable {
    explicit AnimalSpellViewModel(uint8_t id) : Id(id) {}

    const uint8_t Id;
    MetaRow<SpellObject> Meta;

    Property<int32_t> Level{this, "Level"};
    Property<bool> ShowLevel{this, "ShowLevel"};
    Property<std::string> Sprite{this, "Sprite"}, SpellName{this, "SpellName"}, SpellDesc{this, "SpellDesc"};
    Command ClickCommand{this, "ClickCommand"};

    /// Looks up the icon, the name and the text of `Level`. What the table lacks stays as it was.
    void UpdateSpellDesc();
};

}  // namespace vesk
