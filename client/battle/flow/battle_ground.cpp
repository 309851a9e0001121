/*
 * Plays a round's records strictly one after another and reports the end to the battle manager.
 * Play stops the routine of the previous round first, so an abandoned round doesn't go on to
 * OnVideoDone, and then puts the units back on their places before the new routine begins.
 */
#include "client/battle/flow/battle_ground.h"

#include "client/battle/behaviours/actions.h"
#include "client/battle/flow/battle_manager.h"

namespace vesk {

void BattleGround::Play(const ObservableList<BattleItemViewModel>& units, std::vector<BattleBehaviourRecord> records) {
    Instance->StopAllRoutines();
    for (const auto& unit : units) {
        if (unit->Hp() > 0) unit->SwitchIdle();
        unit->LocalPosition = unit->LocalOriginalPosition;
        if (!unit->Model) continue;
        unit->Model->Object().LocalPosition = Vec3(0);
        unit->Model->SetAngle(BattleManager::Instance->FacingOf(*unit), /*is_2d=*/true);
    }
    Instance->StartRoutine(Instance->PlayRecords(std::move(records)));
}

Routine BattleGround::PlayRecords(std::vector<BattleBehaviourRecord> records) {
    for (BattleBehaviourRecord& table : records) {
        BattleBehaviour record = MessageContract::Read<BattleBehaviour>(table);
        BattleClientBehaviour* added =
            AddBehaviour(Object(), record.BehaviorType.value_or(BattleClientBehaviorTypeCode{}));
        // A record whose type yields no behaviour is skipped, and the round still runs to its end.
        if (!added) continue;
        const auto behaviour = Share(*added);
        behaviour->Setup(std::move(table), std::move(record));
        behaviour->Perform();
        co_await Until([behaviour] { return behaviour->isPreActionDone; });
        // The unit is updated only once the pre-action is done, and the next record starts only
        // after that.
        behaviour->UpdateUnit();
    }
    BattleManager::Instance->OnVideoDone();
}

}  // namespace vesk
