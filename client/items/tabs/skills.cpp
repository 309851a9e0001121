#include "client/items/tabs/skills.h"

#include "client/items/skill_introduction.h"

namespace vesk {

void SkillsTab::ShowPage(AnimalPageTab tab) {
    PageTab = tab;
    if (on_page_) on_page_(tab);
}

std::shared_ptr<AnimalSpellViewModel> SkillsTab::SpellRow(uint8_t id, int32_t level, bool show_level) {
    auto row = std::make_shared<AnimalSpellViewModel>(id);
    row->Level = level;
    row->ShowLevel = show_level;
    row->UpdateSpellDesc();
    row->ClickCommand = [weak = std::weak_ptr(row)] {
        const auto spell = weak.lock();
        if (!spell) return;
        LogDebug("点击了技能 {0}", *spell->SpellName);
        视图_武将技能介绍::Show(spell);
    };
    return row;
}

void SkillsTab::ShowRandomSpells(const std::vector<ByteItem>& spells) {
    RandomSpells.Rebuild([&] {
        for (const ByteItem& spell : spells) {
            if (MetaTable<SpellObject>::ById(spell.Id)) RandomSpells.Add(SpellRow(spell.Id, spell.V, true));
        }
    });
}

}  // namespace vesk
