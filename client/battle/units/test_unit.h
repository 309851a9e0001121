#pragma once

#include "engine/motion/clip.h"

namespace vesk {

/// A figure for trying out models: it strikes another, which flinches. No battle uses it.
class BattleTestUnit final : public Component {
public:
    static constexpr const char* kBlastKey = "特效/Pillar Blast/ArcanePillarBlast.prefab";

    /// That of its own object, unless it is set before the component is created.
    Handle<ClipPlayer> Player;
    std::optional<Clip> IdleClip = Clip{.name = "idle", .length = 1.92f, .loops = true};
    Clip AttackClip{.name = "attack", .length = 0.8f, .fade = 0.1f};
    Clip AttackedClip{.name = "damage", .length = 0.44f, .fade = 0.05f};
    float firstEventNormalizedTime = 0.38f;

    /// The wait is over when both the blow and its magic are.
    Wait Attack(BattleTestUnit& target);

private:
    void OnCreated() override;
    void OnFirstHit(BattleTestUnit& target);
    void OnAttackEnd();
    void Flinch();

    bool active_ = false, magic_active_ = false;
};

}  // namespace vesk
