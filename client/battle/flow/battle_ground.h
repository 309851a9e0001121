#pragma once

#include "client/battle/behaviours/behaviour.h"

namespace vesk {

/// The stage: it plays a round's records one after another, each by a behaviour on its own object, and then tells the
/// battle manager. Stopping its routines abandons the round.
class BattleGround final : public Singleton<BattleGround> {
public:
    /// Abandons the round that is being played.
    static void Play(const ObservableList<BattleItemViewModel>& units, std::vector<BattleBehaviourRecord> records);

private:
    Routine PlayRecords(std::vector<BattleBehaviourRecord> records);
};

}  // namespace vesk
