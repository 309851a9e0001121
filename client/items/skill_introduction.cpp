/*
 * Opens the skill pop-up and fills it from the shared selection each time it starts to show.
 */
#include "client/items/skill_introduction.h"

#include "client/items/rows/ui_state.h"
#include "client/net/game_manager.h"

namespace vesk {

void 视图_武将技能介绍::Show(const std::shared_ptr<AnimalSpellViewModel>& spell) {
    // Stored before the pop-up is asked for, because `OnShowStart` reads it from there.
    UiState::SelectedAnimalSpell = spell;
    GameManager::Run(WhenLoaded([](视图_武将技能介绍& popup) { popup.View->Show(/*instant=*/true); }));
}

void 视图_武将技能介绍::OnShowStart() {
    const auto& spell = *UiState::SelectedAnimalSpell;
    // A skill that the table lacked leaves the last one shown.
    if (!spell || !spell->Meta) return;
    const SpellObject& meta = *spell->Meta;
    SpellName = meta.Name;
    Sprite = meta.Icon;
    Level = spell->Level;
    const std::array texts{&meta.Level1, &meta.Level2, &meta.Level3, &meta.Level4, &meta.Level5};
    // Level 5 reads the fifth text; a level outside 1 to 5 leaves the former text standing.
    if (*Level >= 1 && *Level <= std::ssize(texts)) SpellDesc = *texts[*Level - 1];
}

}  // namespace vesk
