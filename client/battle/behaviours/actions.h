#pragma once

#include "client/battle/behaviours/behaviour.h"

// The behaviours, one for each kind of record.

namespace vesk {

/// The unit stands, and only its values change.
class 静态行为 final : public BattleClientBehaviour {
    void PreAction() override;
};

/// An attack from the seat, done at the moment of the blow.
class 远程攻击行为 final : public BattleClientBehaviour {
    void PreAction() override;
};

/// A run up to the target and a blow. The attacker stays there until a record sends it home.
class 近战攻击行为 final : public BattleClientBehaviour {
    void PreAction() override;
    void Attack(BattleItemViewModel& owner);
};

/// Taking a blow, and falling if it kills.
class 被攻击行为 final : public BattleClientBehaviour {
    void PreAction() override;
};

/// Leaving the field. The round goes on without waiting.
class 离场行为 final : public BattleClientBehaviour {
    void PreAction() override;
};

/// Entering the field, in place of whoever has the seat. The record is a whole snapshot.
class 进场行为 final : public BattleClientBehaviour {
    void PreAction() override;
};

/// The run back to the seat.
class 复位行为 final : public BattleClientBehaviour {
    void PreAction() override;
};

/// A gesture, and then a skill's effect over the other side.
class 群体特效行为 final : public BattleClientBehaviour {
    void PreAction() override;
};

/// The skill "cleave the mountain": a fixed pause.
class 力劈华山行为 final : public BattleClientBehaviour {
    void PreAction() override;
};

/// Adds the behaviour for that kind of record to `stage`. Null for the kinds that are skipped.
BattleClientBehaviour* AddBehaviour(SceneObject& stage, BattleClientBehaviorTypeCode type);

}  // namespace vesk
