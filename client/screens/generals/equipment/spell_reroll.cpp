/*
 * Implements rerolling skills for a general and for the player on top of one shared template. The
 * template shows the current and unsaved skills and the cost; each screen adds its own requests
 * and passes the server's answer to ShowSpells. Rerolling and saving only send requests, and the
 * display changes when a push arrives. The general's screen works on the general selected in
 * UiState, while the player's screen works on one of three plans and tracks the viewed plan apart
 * from the active one.
 */
#include "client/screens/generals/equipment/spell_reroll.h"

#include "client/items/rows/general_row.h"
#include "client/items/rows/ui_state.h"
#include "client/items/skill_introduction.h"
#include "client/net/game_manager.h"

namespace vesk {
namespace {

constexpr int kLocks = 5;
constexpr Color kShort{255, 0, 0}, kEnough{0, 255, 0};

/// "<color=#RRGGBB>word</color>" for every `word` of `text`.
std::string Coloured(std::string text, std::string_view word, const Color& color) {
    // Each channel is padded to two hex digits, so Color{255, 0, 0} turns 速度 into
    // <color=#FF0000>速度</color>.
    const std::string hex = Format("{0:X2}{1:X2}{2:X2}", color.r, color.g, color.b);
    return ReplaceAll(text, word, Format("<color=#{0}>{1}</color>", hex, word));
}

}  // namespace

template <class Self>
void SpellRerollScreen<Self>::OnClickSpell(const std::shared_ptr<AnimalSpellViewModel>& row) {
    视图_武将技能介绍::Show(row);
}

// Unsaved skills are never clickable, whatever the caller asks for the current ones. Owning
// exactly the amount needed counts as enough: 5/5 is green, 4/5 red.
template <class Self>
void SpellRerollScreen<Self>::ShowSpells(const std::vector<ByteItem>& current, const std::vector<ByteItem>& unsaved,
                                         int32_t owned, int32_t needed, bool clickable) {
    Fill(RandomSpells, current, clickable);
    Fill(UnsavedRandomSpells, unsaved, /*clickable=*/false);
    HasUnsaved = !unsaved.empty();
    CurrentPropAmount = owned;
    TargetPropAmount = needed;
    PropAmountText = Format("{0}/{1}", owned, needed);
    PropAmountColor = owned < needed ? kShort : kEnough;
}

template <class Self>
void SpellRerollScreen<Self>::Fill(ObservableList<AnimalSpellViewModel>& list, const std::vector<ByteItem>& spells,
                                   bool clickable) {
    list.Rebuild([&] {
        for (const ByteItem& spell : spells) {
            // Ids missing from the spell table get no row, so the list can be shorter than the
            // input.
            if (!MetaTable<SpellObject>::ById(spell.Id)) continue;
            const auto row = list.Emplace(spell.Id);
            row->Level = spell.V;
            row->ShowLevel = true;
            row->UpdateSpellDesc();
            // The command is stored in the row itself, so it captures a plain reference; a shared
            // pointer would form a cycle. Ownership is taken through shared_from_this only when
            // the click happens.
            if (clickable)
                row->ClickCommand = [&row = *row] {
                    OnClickSpell(std::static_pointer_cast<AnimalSpellViewModel>(row.shared_from_this()));
                };
        }
    });
}

// The template's members are defined in this source file, so the instantiations have to be spelled
// out here, after those definitions. Another screen built on the template needs its own line, or
// its calls will not link.
template class SpellRerollScreen<视图_武将洗练技能>;
template class SpellRerollScreen<视图_角色洗练技能>;

void 视图_武将洗练技能::OnStart() {
    LockList.Rebuild([&] {
        for (int i = 0; i < kLocks; ++i) LockList.Emplace();
    });
}

// Gives the empty id when no general is selected; rerolling and saving check for that before they
// send.
ObjectId 视图_武将洗练技能::General() const {
    const auto& general = *UiState::SelectedAnimal;
    return general ? *general->Id : ObjectId::Empty;
}

void 视图_武将洗练技能::OnShowStart() {
    const auto& general = *UiState::SelectedAnimal;
    if (!general) return;
    ModelName = general->ModelMeta ? general->ModelMeta->Name : "";
    AnimalName = general->AnimalName;
    Quality = general->Meta ? general->Meta->Quality : AnimalQualityTypeCode{};
    NetworkFactory::Send(request::武将_洗练技能_需求{.AnimalId = general->Id});
}

void 视图_武将洗练技能::OnReroll() {
    if (General().IsEmpty()) return;
    std::vector<bool> locks;
    // Locks go out by position, one flag per lock row: with only the second locked, the five flags
    // are false, true, false, false, false.
    for (const auto& lock : LockList) locks.push_back(lock->Locked);
    NetworkFactory::Send(
        request::武将_洗练技能_洗练{.AnimalId = General(), .Medium = Medium, .Advanced = Advanced, .Locks = locks});
}

void 视图_武将洗练技能::OnSave() {
    if (!General().IsEmpty()) NetworkFactory::Send(request::武将_洗练技能_保存新技能{.AnimalId = General()});
}

void 视图_武将洗练技能::武将_洗练技能_需求(const push::武将_洗练技能_需求& push) {
    ActiveSpellId = push.ActiveSpellId;
    // An id other than 1 or 2 leaves both groups inactive.
    Group1Active = push.ActiveSpellId == 1;
    Group2Active = push.ActiveSpellId == 2;
    ShowSpells(push.RandomSpells, push.UnsavedRandomSpells, push.CurrentPropAmount, push.TargetPropAmount,
               /*clickable=*/false);
}

void 视图_武将洗练技能::On武将_技能_列出全部技能书(const push::武将_技能_列出全部技能书& push) {
    const auto& settings = *GameManager::Settings;
    BookItemList.Rebuild([&] {
        for (const SkillBookRow& book : push.Books) {
            const auto row = BookItemList.Emplace();
            row->Id = book.Id;
            std::string desc = book.Desc;
            // Without loaded settings the description stays plain. The second pass works on text
            // already tagged by the first, which is harmless because 晕眩 cannot occur inside those
            // tags.
            if (settings) {
                desc = Coloured(desc, "速度", settings->速度颜色);
                desc = Coloured(desc, "晕眩", settings->晕眩颜色);
            }
            row->Desc = desc;
            row->ClickCommand = [this, &row = *row] { OnClickUseBook(row); };
        }
    });
}

void 视图_武将洗练技能::OnClickUseBook(const BookItemViewModel& row) {
    LogDebug("使用技能书:{0},{1}", row.Id, *row.Desc);
    NetworkFactory::Send(request::武将_技能_使用技能书{.BookId = row.Id});
}

void 视图_角色洗练技能::OnStart() {
    // Reads both plans and ignores its argument, so one handler serves a change of either. The
    // button that activates a plan is enabled only while the viewed plan is not the active one.
    const auto compare = [this](uint8_t) {
        ViewedPlanActive = ViewedPlan == ActivePlan;
        激活此方案按钮.SetEnabled(!ViewedPlanActive);
    };
    ViewedPlan.Bind(this, compare);
    ActivePlan.Listen(this, compare);
}

void 视图_角色洗练技能::切换方案(PlayerSpellSolutionType plan) {
    // Set before the answer arrives, so a reroll or save pressed meanwhile already goes to the
    // newly chosen plan.
    SolutionType = plan;
    ViewedPlan = ToNumber(plan);
    NetworkFactory::Send(request::角色_天赋_获取{.Plan = plan});
}

void 视图_角色洗练技能::OnReroll() {
    // Each plan has its own request type and the message carries no plan number, so this mapping
    // and the one in OnSave must agree. A value outside the three sends nothing.
    switch (*SolutionType) {
        case PlayerSpellSolutionType::方案1:
            return NetworkFactory::Send(request::角色_天赋_洗练{});
        case PlayerSpellSolutionType::方案2:
            return NetworkFactory::Send(request::角色_天赋_洗练2{});
        case PlayerSpellSolutionType::方案3:
            return NetworkFactory::Send(request::角色_天赋_洗练3{});
    }
}

void 视图_角色洗练技能::OnSave() {
    switch (*SolutionType) {
        case PlayerSpellSolutionType::方案1:
            return NetworkFactory::Send(request::角色_天赋_保存{});
        case PlayerSpellSolutionType::方案2:
            return NetworkFactory::Send(request::角色_天赋_保存2{});
        case PlayerSpellSolutionType::方案3:
            return NetworkFactory::Send(request::角色_天赋_保存3{});
    }
}

void 视图_角色洗练技能::On角色_天赋_获取(const push::角色_天赋_获取& push) {
    SolutionType = push.SolutionType;
    ActiveSolution = push.ActiveSolution;
    // The comparison may first run against the previous active plan; the next assignment settles
    // it. Viewing 方案2 while 方案1 is active ends with the button enabled.
    ViewedPlan = ToNumber(push.SolutionType);
    ActivePlan = ToNumber(push.ActiveSolution);
    ShowSpells(push.RandomSpells, push.UnsavedRandomSpells, push.CurrentPropAmount, push.TargetPropAmount,
               /*clickable=*/true);
}

}  // namespace vesk
