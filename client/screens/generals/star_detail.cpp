/*
 * Fills the dialog anew at each showing: OnShowStart takes the selected general from UiState,
 * looks up its table row and lets AddStar append the lines of stars 1 to 5 to one vector, which
 * goes to the list in a single Assign.
 */
#include "client/screens/generals/star_detail.h"

#include "client/items/rows/general_row.h"
#include "client/items/rows/ui_state.h"
#include "client/net/game_manager.h"
#include "client/screens/generals/generals.h"
#include "shared/meta/rows/spells.h"

namespace vesk {

void 视图_升星详情::Show() {
    GameManager::Run(WhenLoaded([](视图_升星详情& dialog) { dialog.View->Show(/*instant=*/true); }));
}

void 视图_升星详情::OnShowStart() {
    ScrollRect.ScrollTo(1);
    // Cleared before the checks, so without a selected general or its row the dialog stays empty
    // instead of keeping earlier lines.
    ItemViewModelList.Clear();
    const auto& general = *UiState::SelectedAnimal;
    if (!general) return;
    meta_ = MetaTable<AnimalObject>::ById(general->AnimalType);
    if (!meta_) return;
    const int32_t reached = 视图_武将::Instance ? *视图_武将::Instance->Star : 0;
    std::vector<std::shared_ptr<ItemViewModel>> lines;
    const std::array stars{&meta_->Star1, &meta_->Star2, &meta_->Star3, &meta_->Star4, &meta_->Star5};
    for (int32_t star = 1; star <= std::ssize(stars); ++star) AddStar(star, *stars[star - 1], reached, lines);
    ItemViewModelList.Assign(std::move(lines));
}

void 视图_升星详情::AddStar(int32_t star, const std::vector<ByteItem>& spells, int32_t reached,
                            std::vector<std::shared_ptr<ItemViewModel>>& lines) const {
    const auto add = [&](std::string content, bool heading) {
        auto line = std::make_shared<ItemViewModel>();
        line->Content = std::move(content);
        line->IsHeading = heading;
        // With 3 stars reached, stars 1 to 3 get the reached colours, 4 and 5 the others.
        line->TextColor = reached >= star ? TextColor1 : TextColor0;
        line->OutlineColor = reached >= star ? OutlineColor1 : OutlineColor0;
        lines.push_back(std::move(line));
    };
    add(Format("升至{0}星", star), true);
    for (const ByteItem& spell : spells) {
        const auto meta = MetaTable<SpellObject>::ById(spell.Id);
        if (!meta) continue;
        const std::array texts{&meta->Level1, &meta->Level2, &meta->Level3};
        // Texts exist for levels 1 to 3, and level 2 reads texts[1]. A skill of another level
        // keeps its line, with nothing after the colon.
        const bool described = spell.V >= 1 && spell.V <= texts.size();
        add(Format("{0}{1}级:{2}", meta->Name, spell.V, described ? *texts[spell.V - 1] : std::string()), false);
    }
}

}  // namespace vesk
