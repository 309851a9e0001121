#pragma once

#include "client/items/rows/page_tab.h"
#include "client/items/rows/spell_row.h"
#include "client/ui/screen.h"
#include "shared/model/value_types.h"

namespace vesk {

/// The skill pages that a general's and the character's screen hold: the skills that come with it (天赋技能), those
/// that were rerolled (洗练技能), the way to the reroll, and the switches between the record's pages. A tap on a
/// skill introduces it.
class SkillsTab final : public ScreenPart {
public:
    /// `on_page` hears each page that a switch opens.
    explicit SkillsTab(ScreenBase& screen, std::function<void(AnimalPageTab)> on_page = {})
        : ScreenPart(screen), on_page_(std::move(on_page)) {}

    Property<AnimalPageTab> PageTab{this, "PageTab"};
    Command 切换属性按钮{this, "切换属性按钮", [this] { ShowPage(AnimalPageTab::属性); }};
    Command 切换天赋技能按钮{this, "切换天赋技能按钮", [this] { ShowPage(AnimalPageTab::天赋技能); }};
    Command 切换洗练技能按钮{this, "切换洗练技能按钮", [this] { ShowPage(AnimalPageTab::洗练技能); }};
    /// Leads to the reroll, as the screen says.
    Command 点击洗练技能按钮{this, "点击洗练技能按钮"};
    ObservableList<AnimalSpellViewModel> FixSpells{this, "FixSpells"}, RandomSpells{this, "RandomSpells"};

    void ShowPage(AnimalPageTab tab);
    /// A skill at a level, which a tap introduces.
    std::shared_ptr<AnimalSpellViewModel> SpellRow(uint8_t id, int32_t level, bool show_level);
    /// Lists the rerolled skills that the tables know, with their levels.
    void ShowRandomSpells(const std::vector<ByteItem>& spells);

private:
    std::function<void(AnimalPageTab)> on_page_;
};

}  // namespace vesk
