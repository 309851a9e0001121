// Unreached: no way in the game opens the older character panel. It stays unopened, beside the live screens, and is no
// pattern for a new one (docs/architecture.md).
#include "client/screens/character/older/player_panel.h"

#include "client/ui/controls/groups.h"
#include "shared/meta/rows/characters.h"
#include "shared/meta/rows/gains.h"
#include "shared/meta/rows/models.h"

namespace vesk {

// Makes the spell detail that OnClickSpell dereferences, so no spell may be clicked before the
// first activation.
void PlayerViewModel::OnFirstActivated() {
    Model = {};
    auto detail = std::make_shared<SpellDetailViewModel>();
    detail->ClickCommand = [] {};
    SpellDetail = detail;
    (*AttributeDataContext)->AllocateFreePointCommand = [this] {
        if (Panel) Panel->GoPage("加点");
    };
    BindingHelper::AddSource("PlayerViewModel", *this);
}

// Keeps one spell selected at a time. The rows are cleared before the clicked one is marked, since
// it may be among them and would otherwise lose its mark again.
void PlayerViewModel::OnClickSpell(SpellViewModel& spell) {
    for (const auto& row : SpellViewModelList) row->Selected = false;
    (*SpellDetail)->Selected = true;
    spell.Selected = true;
}

// Passes over updates of other tables, and also a Character update whose item holds another type
// or a null pointer.
void PlayerViewModel::OnDBUpdate(const DBUpdateEvent& event) {
    if (event.EntityType != TableTypeCode::Character) return;
    const auto* player = std::get_if<std::shared_ptr<PlayerEntity>>(&event.Item);
    if (player && *player) Show(**player);
}

void PlayerViewModel::Show(const PlayerEntity& player) {
    Model = player;
    PlayerBaseInfoViewModel& info = **PlayerBaseInfoDataContext;
    info.Level = player.Level;
    info.Name = player.Name;
    info.Stage = player.Stage;
    // Without a table row for the character type, Race and BodySprite keep what they showed
    // before.
    if (const auto character = MetaTable<CharacterObject>::ById(player.CharacterType)) {
        info.Race = EnumName(character->Race);
        info.BodySprite = character->ModelMeta ? character->ModelMeta->BodySprite : "";
    }

    AttributeViewModel& attributes = **AttributeDataContext;
    // The level is widened to 64 bits before the addition, so the step to the next level cannot
    // overflow.
    const bool has_next = MetaTable<ExpMatrixObject>::First([&](const ExpMatrixObject& row) {
                              return row.Level == int64_t{player.Level} + 1;
                          }) != nullptr;
    attributes.ExpValue = player.Exp;
    // With no next level the huge maximum stands in, which keeps the bar close to empty.
    attributes.ExpMaxValue = has_next ? player.ExpMax : AttributeViewModel::kNoNextLevel;
    // The check for zero comes first to avoid a division by zero. 50 of 200 gives 0.25.
    attributes.ExpBar = *attributes.ExpMaxValue == 0
                            ? 0
                            : static_cast<float>(*attributes.ExpValue) / static_cast<float>(*attributes.ExpMaxValue);
    const CreatureAttribute& block = player.Attribute;
    (*attributes.AttributeItemHp)->CurrentValue = block.Hp;
    (*attributes.AttributeItemHp)->MaxValue = block.HpMax;
    (*attributes.AttributeItemMp)->CurrentValue = block.Mp;
    (*attributes.AttributeItemMp)->MaxValue = block.MpMax;
    (*attributes.AttributeItemAp)->CurrentValue = (*attributes.AttributeItemAp)->MaxValue = block.Ap;
    (*attributes.AttributeItemSp)->CurrentValue = (*attributes.AttributeItemSp)->MaxValue = block.Sp;

    GainItemViewModelList.Rebuild([&] {
        for (const IntItem& gain : player.Gains) {
            // A gain that the table lacks reads as a plain number.
            const auto meta = MetaTable<GainObject>::ById(gain.Id);
            auto row = GainItemViewModelList.Emplace();
            row->Name = Format("{0}", gain.Id);
            // A value of 15 reads "15%" where the table marks the gain as a percentage, else "15".
            row->Value = meta && meta->ShowType == "百分比" ? Format("{0}%", gain.V) : Format("{0}", gain.V);
        }
    });
    SpellViewModelList.Clear();
}

}  // namespace vesk
