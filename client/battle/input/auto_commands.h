#pragma once

#include "client/battle/input/instruction.h"
#include "engine/binding/command.h"

namespace vesk {

/// Auto mode: in each input stage it repeats the command that was last given in such a stage.
class 视图_战斗_自动指令 final : public Singleton<视图_战斗_自动指令> {
public:
    struct SavedAction final : Bindable {
        Handle<const CombatSeat> Seat;
        BattleInstructionType InstructionType = BattleInstructionType::普攻;
        uint8_t SkillId = 0;
        int16_t PropId = 0;
        Property<std::string> FunctionName{this, "FunctionName", BI_物理攻击::kName};
        Property<bool> HasFunctionName{this, "HasFunctionName"};
        /// Until it is repeated.
        Property<uint8_t> RemainSecond{this, "RemainSecond"};
        /// The same as "3秒", or empty when it isn't waiting.
        Property<std::string> RemainText{this, "RemainText"};

        void SetRemain(uint8_t seconds) {
            RemainSecond = seconds;
            RemainText = seconds > 0 ? Format("{0}秒", seconds) : "";
        }
    };
    using SharedAction = std::shared_ptr<SavedAction>;

    Property<SharedAction> CharacterAction{this, "CharacterAction", std::make_shared<SavedAction>()};
    Property<SharedAction> AnimalAction{this, "AnimalAction", std::make_shared<SavedAction>()};
    /// It stays on from one battle to the next.
    Property<bool> IsEnableAuto{this, "IsEnableAuto"};
    Property<std::string> AnimalSprite{this, "AnimalSprite"};

    Action EnableAuto{this, "EnableAuto", &视图_战斗_自动指令::Enable};
    Action DisableAuto{this, "DisableAuto", &视图_战斗_自动指令::Disable};

    /// All of the command but the general whom it summons.
    void SaveAction(const BattleCommand& command);

private:
    void OnFirstActivated() override;
    void Enable();
    void Disable();
    /// Null between input stages.
    SharedAction ActionOfStage() const;
    Routine Repeat(SharedAction action);
};

}  // namespace vesk
