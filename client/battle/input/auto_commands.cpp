/*
 * Keeps the last command given for the character and for the general, and sends it again in each
 * input stage while auto mode is on. The battle screen's SendAction records commands here through
 * SaveAction. Enable picks the record of the current stage, and Repeat passes it back to that same
 * SendAction after a short wait.
 */
#include "client/battle/input/auto_commands.h"

#include "client/battle/input/battle_screen.h"
#include "client/net/game_manager.h"
#include "shared/meta/rows/characters.h"

namespace vesk {
namespace {

/// The character's wait is the player's chance to take over.
constexpr float kCharacterSeconds = 1, kGeneralSeconds = 0.2f;

}  // namespace

// Until the player gives a command, the character's record has no seat, which the battle screen
// aims at the middle of the enemy's back row.
void 视图_战斗_自动指令::OnFirstActivated() {
    BindingHelper::AddSource("视图_战斗_自动指令", *this);
    CharacterAction->InstructionType = BattleInstructionType::技能;
    const auto& character = *GameManager::CharacterMeta;
    if (!character || !character->Skill2) return;
    CharacterAction->SkillId = static_cast<uint8_t>(character->Skill2->Id);
    CharacterAction->FunctionName = character->Skill2->Name;
}

视图_战斗_自动指令::SharedAction 视图_战斗_自动指令::ActionOfStage() const {
    const InputStageTypeCode stage = 战斗界面::Instance->InputStage;
    if (stage == InputStageTypeCode::Character) return CharacterAction;
    if (stage == InputStageTypeCode::Animal) return AnimalAction;
    return nullptr;
}

// A repeated command passes through here too and writes its own values back. Between input stages
// there is no record to fill, so the command is not kept.
void 视图_战斗_自动指令::SaveAction(const BattleCommand& command) {
    const SharedAction action = ActionOfStage();
    if (!action) return;
    action->SkillId = command.skill_id;
    action->Seat = command.seat;
    action->InstructionType = command.type;
    action->PropId = command.prop_id;
    action->FunctionName = command.name;
    action->HasFunctionName = !command.name.empty();
}

void 视图_战斗_自动指令::Enable() {
    // A repeat still waiting from an earlier stage would otherwise send its command as well.
    StopAllRoutines();
    战斗界面::GoToNode(BattleGraph::kWaiting);
    IsEnableAuto = true;
    if (const SharedAction action = ActionOfStage()) StartRoutine(Repeat(action));
}

Routine 视图_战斗_自动指令::Repeat(SharedAction action) {
    const float seconds = CharacterAction == action ? kCharacterSeconds : kGeneralSeconds;
    // The cast drops the fraction: the character's wait shows as "1秒", while the general's 0.2
    // becomes 0 and shows nothing.
    action->SetRemain(static_cast<uint8_t>(seconds));
    co_await Seconds(seconds);
    action->SetRemain(0);
    战斗界面::Instance->SendAction(
        {action->FunctionName, action->InstructionType, action->Seat, action->SkillId, action->PropId});
}

void 视图_战斗_自动指令::Disable() {
    LogDebug("auto disabled");
    IsEnableAuto = false;
    StopAllRoutines();
    // A stopped routine never reaches its own reset, so both countdowns are cleared here.
    CharacterAction->SetRemain(0);
    AnimalAction->SetRemain(0);
    战斗界面::Instance->ShowCommands();
}

}  // namespace vesk
