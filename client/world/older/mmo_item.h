// Unreached: no scene of the game holds the older avatar, which walks and steers its own labels. It stays unused,
// beside the live code, and is no pattern for new code (docs/architecture.md).
#pragma once

#include "engine/drawing/drawables.h"
#include "engine/motion/tween.h"
#include "engine/paths/path_agent.h"
#include "shared/codes/character_codes.h"
#include "shared/model/value_types.h"

namespace vesk {

/// An avatar in one component, without a view model. It walks with the path agent beside it, and steers the labels
/// and bars that its scene gives it, each on an object of its own.
class MmoItem final : public Component {
public:
    struct TextSet {
        /// The point below the avatar that the label keeps to.
        Handle<SceneObject> Slot;
        Handle<TextLabel> Text;
        /// Takes the text while there is no label.
        std::string DefaultValue;
    };
    struct BarSet {
        Handle<SceneObject> Slot;
        Handle<StatusBar> Bar;
        vesk::Color Color;
        /// Takes the fill while there is no bar.
        float DefaulValue = 0;
    };

    static constexpr Vec3 NamePosition{0, 0.1f, -1.5f}, TitlePosition{0, 0.1f, -0.8f}, HeadPosition{0, 0.1f, 2};
    static constexpr Vec3 HpBarPosition{0, 0.1f, 2.25f}, MpBarPosition{0, 0.1f, 2};

    ObjectId Id;
    MmoTypeCode MmoType{};
    bool IsHero = false;
    BattleUnitOrder UnitPosition{};
    TextSet NameText, TitleText, HeadText;
    BarSet HpBar, MpBar;

    /// The name goes on the title's line.
    void Init(const std::string& name, const std::string& title = {});
    void SetupBattleMmoItem(const std::string& name, const std::string& title = {}) { Init(name, title); }
    void SetupMapMmoItem(const std::string& name, const std::string& title = {}) { Init(name, title); }
    void BattleInit(BattleUnitOrder position, int32_t hp, int32_t hp_max, int32_t mp, int32_t mp_max);
    /// Gives the change.
    int32_t SetHpBar(int32_t hp);
    void SetMpBar(int32_t mp);
    void SetHeadMessagePop(const std::string& content, float seconds);

    /// Walks there and tells the server, unless it follows someone.
    void SetDestination(Vector target);
    void StartFollowUp(SceneObject& target) { follow_target_ = target; }
    void StopFollowUp();
    void Teleport(Vec3 position) { agent_->Teleport(position); }

private:
    void OnCreated() override;
    void OnFirstActivated() override { SetupBattleMmoItem(Object().Name); }
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    SceneObject& SlotAt(const char* name, Vec3 place);
    /// The objects of the labels and bars that it has, with their slots.
    void ForEachWidget(const std::function<void(SceneObject& widget, const SceneObject* slot)>& visit) const;

    Handle<PathAgent> agent_;
    Handle<SceneObject> follow_target_;
    Tween head_fade_;
    int32_t hp_ = 0, hp_max_ = 0, mp_max_ = 0;
};

}  // namespace vesk
