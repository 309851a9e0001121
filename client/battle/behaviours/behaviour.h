#pragma once

#include "client/battle/units/battle_unit.h"
#include "shared/protocol/messages/battle.h"

namespace vesk {

/// One action of a round as it travels: a table that `BattleBehaviour` declares. A value of the wrong type counts as
/// absent.
using BattleBehaviourRecord = ParameterTable;

/// Plays one record, and destroys itself when it is done: at its own end plus the record's delay, at the record's time
/// limit, or after ten seconds, whichever comes first. Its methods are still called after that.
class BattleClientBehaviour : public Component {
public:
    BattleBehaviourRecord Dic;
    /// The same, as it is declared.
    BattleBehaviour Record;
    BattleClientBehaviorTypeCode BehaviorType{};
    bool isPreActionDone = false;

    void Setup(BattleBehaviourRecord table, BattleBehaviour record);
    /// Starts `PreAction`. If that fails, say for a model that has yet to load, it is logged and the behaviour ends.
    void Perform();
    /// Applies the record's hit points, mana, speech and buffs to its owner, once.
    void UpdateUnit();

protected:
    using Unit = std::shared_ptr<BattleItemViewModel>;

    virtual void PreAction() = 0;

    /// The behaviour's own end.
    void SetBehaviourDone();
    /// A callback for the same, which may outlive the behaviour.
    std::function<void()> Ending();

    // These three log what is amiss and end the behaviour, so that the caller only has to return.
    bool Expect(BattleClientBehaviorTypeCode type, FormatString mismatch);
    Unit RequireOwner();
    Unit RequireTarget();

    Unit TryGetOwner() const { return UnitAt(Record.OwnerId); }
    Unit TryGetTarget() const { return UnitAt(Record.TargetId); }
    std::optional<float> TryGetDuration() const { return SecondsOf(Record.Duration); }
    std::optional<float> TryGetDelay() const { return SecondsOf(Record.Delay); }
    std::optional<EffectTypeCode> TryGetEffectId() const { return Record.EffectId; }

    /// Plays the unit's attack, with `at_hit` as the clip's only event.
    static void Strike(BattleItemViewModel& unit, std::function<void()> at_hit);
    /// Plays the record's hit effects at the seats that it lists, even when effects are switched off.
    void OnAttackEffect();
    /// Plays a skill's effect at a place in the field, and ends when that strikes.
    Routine LoadEffect(std::string name, Vec3 position);

private:
    void OnFirstActivated() override;
    void SetPreActionDone(float seconds);
    Routine LoadEffectToWorld(std::string name, Vec3 position);
    /// A duration, which records count in tenths of a second.
    static std::optional<float> SecondsOf(std::optional<uint8_t> tenths);
    static Unit UnitAt(std::optional<BattleUnitId> id);
    Unit Require(Unit unit, std::string_view complaint);

    bool unit_updated_ = false;
};

}  // namespace vesk
