#pragma once

#include "client/items/rows/gain_row.h"
#include "client/items/rows/spell_row.h"
#include "client/ui/screen.h"

namespace vesk {

/// One skill: its icon, name, level and the text of that level. Whoever lists skills opens it with `Show`.
class 视图_武将技能介绍 final : public BaseViewModel<视图_武将技能介绍> {
public:
    Property<std::string> SpellName{this, "SpellName"}, Sprite{this, "Sprite"}, SpellDesc{this, "SpellDesc"};
    Property<int32_t> Level{this, "Level"};
    /// Nothing fills these yet.
    ObservableList<GainItemViewModel> BaseGain{this, "BaseGain"}, RefineGain{this, "RefineGain"};

    /// Keeps `spell` in `UiState::SelectedAnimalSpell`, where the pop-up reads it, and opens the pop-up.
    static void Show(const std::shared_ptr<AnimalSpellViewModel>& spell);

private:
    void OnShowStart() override;
};

}  // namespace vesk
