#pragma once

#include "client/items/rows/spell_row.h"
#include "client/ui/controls/operation_buttons.h"
#include "client/ui/screen.h"
#include "shared/codes/character_codes.h"
#include "shared/protocol/messages/skill_reroll.h"

namespace vesk {

/// What the reroll screens of a general's skills and of the character's talents share: the current random skills
/// beside the rerolled ones not yet saved, the reroll items owned against those needed, and the grade toggles.
template <class Self>
class SpellRerollScreen : public BaseViewModel<Self> {
public:
    ObservableList<AnimalSpellViewModel> RandomSpells{this, "RandomSpells"};
    ObservableList<AnimalSpellViewModel> UnsavedRandomSpells{this, "UnsavedRandomSpells"};
    Property<bool> HasUnsaved{this, "HasUnsaved"};
    Property<int32_t> CurrentPropAmount{this, "CurrentPropAmount"}, TargetPropAmount{this, "TargetPropAmount"};
    /// Owned against needed, as "3/5", and red while too few are owned.
    Property<std::string> PropAmountText{this, "PropAmountText"};
    Property<Color> PropAmountColor{this, "PropAmountColor"};
    /// At most one grade is on; neither is the basic reroll.
    Property<bool> Medium{this, "Medium"}, Advanced{this, "Advanced"};

    Action 切换中级洗练{this, "切换中级洗练", [this] {
                            Medium = !Medium;
                            if (Medium) Advanced = false;
                        }};
    Action 切换高级洗练{this, "切换高级洗练", [this] {
                            Advanced = !Advanced;
                            if (Advanced) Medium = false;
                        }};

    /// Opens the introduction of a skill.
    static void OnClickSpell(const std::shared_ptr<AnimalSpellViewModel>& row);

protected:
    /// Rebuilds both lists, skipping a skill that the table lacks; the current ones open their introduction if
    /// `clickable`.
    void ShowSpells(const std::vector<ByteItem>& current, const std::vector<ByteItem>& unsaved, int32_t owned,
                    int32_t needed, bool clickable);

private:
    void Fill(ObservableList<AnimalSpellViewModel>& list, const std::vector<ByteItem>& spells, bool clickable);
};

/// Rerolls the random skills of the general in `UiState::SelectedAnimal`, with locks on positions, and uses skill
/// books.
class 视图_武将洗练技能 final : public SpellRerollScreen<视图_武将洗练技能> {
public:
    struct LockItemViewModel : Bindable {
        Property<bool> Locked{this, "Locked"};
        Command ClickCommand{this, "ClickCommand", [this] { Locked = !Locked; }};
    };
    struct BookItemViewModel : Bindable {
        ObjectId Id;
        /// Rich text.
        Property<std::string> Desc{this, "Desc"};
        Command ClickCommand{this, "ClickCommand"};
    };

    Property<std::string> ModelName{this, "ModelName"}, AnimalName{this, "AnimalName"};
    Property<AnimalQualityTypeCode> Quality{this, "Quality"};
    /// The skill group in force, 1 or 2.
    Property<uint8_t> ActiveSpellId{this, "ActiveSpellId"};
    Property<bool> Group1Active{this, "Group1Active"}, Group2Active{this, "Group2Active"};
    ObservableList<LockItemViewModel> LockList{this, "LockList"};
    ObservableList<BookItemViewModel> BookItemList{this, "BookItemList"};

    Action 开始洗练{this, "开始洗练", &视图_武将洗练技能::OnReroll};
    Action 保存新技能{this, "保存新技能", &视图_武将洗练技能::OnSave};
    Action 切换技能1{this, "切换技能1", [] { NetworkFactory::Send(request::武将_切换技能组{.Group = 1}); }};
    Action 切换技能2{this, "切换技能2", [] { NetworkFactory::Send(request::武将_切换技能组{.Group = 2}); }};
    /// Asks for the skill books of the bag.
    Button 技能书按钮{this, "技能书按钮"};

    void OnClickUseBook(const BookItemViewModel& row);

private:
    void OnStart() override;
    void OnShowStart() override;
    void OnReroll();
    void OnSave();
    /// The general on show, or the empty id when none is selected.
    ObjectId General() const;
    void 武将_洗练技能_需求(const push::武将_洗练技能_需求& push);
    void On武将_技能_列出全部技能书(const push::武将_技能_列出全部技能书& push);

    SubOperationSender books_{技能书按钮, "武将_技能_列出全部技能书"};
    PushHandler needs_{this, &视图_武将洗练技能::武将_洗练技能_需求};
    PushHandler books_list_{this, &视图_武将洗练技能::On武将_技能_列出全部技能书};
};

/// Rerolls the talents of the character, in one of three plans; any plan can be made the one in force.
class 视图_角色洗练技能 final : public SpellRerollScreen<视图_角色洗练技能> {
public:
    using PlayerSpellSolutionType = vesk::PlayerSpellSolutionType;

    Property<PlayerSpellSolutionType> SolutionType{this, "SolutionType", PlayerSpellSolutionType::方案1};
    Property<PlayerSpellSolutionType> ActiveSolution{this, "ActiveSolution", PlayerSpellSolutionType::方案1};
    /// Which plan is viewed and which in force, for the plan buttons.
    Property<uint8_t> ViewedPlan{this, "ViewedPlan", 1}, ActivePlan{this, "ActivePlan", 1};
    /// The plan on view is the one in force.
    Property<bool> ViewedPlanActive{this, "ViewedPlanActive", true};
    Command 切换方案1按钮{this, "切换方案1按钮", [this] { 切换方案(PlayerSpellSolutionType::方案1); }};
    Command 切换方案2按钮{this, "切换方案2按钮", [this] { 切换方案(PlayerSpellSolutionType::方案2); }};
    Command 切换方案3按钮{this, "切换方案3按钮", [this] { 切换方案(PlayerSpellSolutionType::方案3); }};
    Command 激活方案1按钮{this, "激活方案1按钮", [this] { 激活方案(PlayerSpellSolutionType::方案1); }};
    Command 激活方案2按钮{this, "激活方案2按钮", [this] { 激活方案(PlayerSpellSolutionType::方案2); }};
    Command 激活方案3按钮{this, "激活方案3按钮", [this] { 激活方案(PlayerSpellSolutionType::方案3); }};
    /// Puts the plan on view in force; it can't run while that plan is.
    Command 激活此方案按钮{this, "激活此方案按钮", [this] { 激活方案(SolutionType); }};

    Action 开始洗练{this, "开始洗练", &视图_角色洗练技能::OnReroll};
    Action 保存新技能{this, "保存新技能", &视图_角色洗练技能::OnSave};

    void 切换方案(PlayerSpellSolutionType plan);
    void 激活方案(PlayerSpellSolutionType plan) { NetworkFactory::Send(request::角色_天赋_激活{.Plan = plan}); }

private:
    void OnStart() override;
    void OnShowStart() override { NetworkFactory::Send(request::角色_天赋_获取{.Plan = SolutionType}); }
    void OnReroll();
    void OnSave();
    void On角色_天赋_获取(const push::角色_天赋_获取& push);

    PushHandler plan_{this, &视图_角色洗练技能::On角色_天赋_获取};
};

}  // namespace vesk
