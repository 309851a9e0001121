/*
 * Fills a skill row from the spell table by its id and level.
 */
#include "client/items/rows/spell_row.h"

namespace vesk {

void AnimalSpellViewModel::UpdateSpellDesc() {
    Meta = MetaTable<SpellObject>::ById(Id);
    if (!Meta) return;
    Sprite = Meta->Icon;
    SpellName = Meta->Name;
    const std::array texts{&Meta->Level1, &Meta->Level2, &Meta->Level3, &Meta->Level4, &Meta->Level5};
    // Level 1 reads the first text; level 0 or 6 keeps the old one.
    if (*Level >= 1 && *Level <= std::ssize(texts)) SpellDesc = *texts[*Level - 1];
}

}  // namespace vesk
