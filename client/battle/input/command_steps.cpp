/*
 * Gives the views between a command's button and its sending a common way to close, and has the
 * target prompt tell the battle manager which side to mark while it shows.
 */
#include "client/battle/input/command_steps.h"

#include "client/battle/flow/battle_manager.h"
#include "client/battle/input/battle_screen.h"

namespace vesk {
namespace {

void MarkTargets(std::optional<BattleScreenCamp> side) {
    if (BattleManager::Instance) BattleManager::Instance->TargetSide = side;
}

}  // namespace

void CommandStep::OnStart() {
    View->Close = [] {
        战斗界面& screen = *战斗界面::Instance;
        screen.CancelBI.Execute();
        // ShowCommands opens nothing in the Ready stage, so without this line the closed step
        // would remain the graph's node.
        if (screen.InputStage == InputStageTypeCode::Ready) return screen.GoToNode(BattleGraph::kWaiting);
        screen.ShowCommands();
    };
}

void TargetPrompt::OnShowStart() {
    // The prompt serves several nodes: only the attack node aims at enemies, any other at friends.
    AimsAtFriends = !Graphs::Find(BattleGraph::kName)->IsAt(BattleGraph::kAttackTarget);
    MarkTargets(AimsAtFriends ? BattleScreenCamp::友方 : BattleScreenCamp::敌方);
}

void TargetPrompt::OnHideStart() {
    MarkTargets(std::nullopt);
}

}  // namespace vesk
