// Unreached: no scene of the game holds the older command panel of a battle. It stays unused, beside the live code, and
// is no pattern for new code (docs/architecture.md).
#pragma once

#include "client/battle/flow/battle_messages.h"
#include "client/ui/screen.h"
#include "engine/views/graph.h"
#include "shared/model/battle_unit_id.h"
#include "shared/protocol/messages/battle.h"

// An earlier form of the command input, which speaks `SetBattleAction`. No scene carries it at present.

namespace vesk {

class BattleViewModel final : public Singleton<BattleViewModel> {
public:
    /// The graph of its own panels, and that of the dock.
    Handle<UiGraph> GraphController, Graph;
    BattleClientBehaviorTypeCode ActionType = BattleClientBehaviorTypeCode::近战攻击;
    /// The skill or item; null for none.
    Value FunctionId;

    Property<int16_t> Round{this, "Round"};
    Property<vesk::RoundStageTypeCode> RoundStageTypeCode{this, "RoundStageTypeCode"};
    Property<vesk::InputStageTypeCode> InputStageTypeCode{this, "InputStageTypeCode"};
    Property<std::string> ActionName{this, "ActionName"}, ActionDesc{this, "ActionDesc"};
    Action OnClickActionCommand{this, "OnClickActionCommand", &BattleViewModel::EchoAction};

    void OnClickTargetUnit(BattleUnitId target);

private:
    void OnCreated() override;
    void OnFirstActivated() override { BindingHelper::AddSource(ClassName(), *this); }
    void OnRoundStage(const BattleRoundStageEvent& event);
    void OnInputStage(const BattleInputStageEvent& event);
    void OnVideo(const BattleVideoEvent&);
    void EchoAction(const std::string& name);
    void CloseInput();
    bool TakesInput() const { return InputStageTypeCode != vesk::InputStageTypeCode::Ready; }
};

template <class Self>
class BattleChoiceList : public Singleton<Self> {
public:
    struct ItemViewModel : Bindable {
        Property<int32_t> Amount{this, "Amount"};
        Property<std::string> Icon{this, "Icon"}, Tag{this, "Tag"};
        Command ClickCommand{this, "ClickCommand", [] {}};
    };

    ObservableList<ItemViewModel> ViewModelList{this, "ViewModelList"};
};

// Nothing fills these three.
class BattleCharacterSkill final : public BattleChoiceList<BattleCharacterSkill> {};
class BattleProps final : public BattleChoiceList<BattleProps> {};
class BattleSkillViewModel final : public BattleChoiceList<BattleSkillViewModel> {
    void OnFirstActivated() override { BindingHelper::AddSource(ClassName(), *this); }
};

/// Ten placeholders.
class BattleAnimalSkill final : public BattleChoiceList<BattleAnimalSkill> {
    void OnFirstActivated() override;
};

/// Asks for a list of skills when its view shows.
class LoadBattleSkill final : public Component {
public:
    using SkillType = BattleSkillOwner;

    SkillType skillType = SkillType::人物;
    Action OnShow{this, "OnShow", [this] { NetworkFactory::Send(request::LoadBattleSkill{.SkillType = skillType}); }};
};

}  // namespace vesk
