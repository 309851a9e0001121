#pragma once

#include "client/battle/flow/battle_messages.h"
#include "engine/binding/property.h"
#include "engine/scene/component.h"

namespace vesk {

class CombatSeat;

/// What the battle manager knows of the battle's screen, which derives from this. Battles also run without one.
class BattleOverlay : public Singleton<BattleOverlay> {
public:
    Property<int16_t> Round{this, "Round"};
    Property<vesk::ClientBattleType> ClientBattleType{this, "ClientBattleType"};
    Property<bool> BattleStarted{this, "BattleStarted"};
    Property<std::string> Desc{this, "Desc"};
    Property<bool> SupportContinuousCombat{this, "SupportContinuousCombat"};
    Property<bool> EnableContinuousCombat{this, "EnableContinuousCombat"};

    /// The player has tapped the unit on this seat, in a live battle.
    virtual void OnClickTarget(const CombatSeat& seat) = 0;
};

}  // namespace vesk
