#pragma once

#include "client/net/game_manager.h"
#include "client/ui/framework/battle_state.h"
#include "client/world/avatars/mmo_item_view_model.h"
#include "shared/protocol/messages/world.h"

namespace vesk {

class FollowCamera;

/// The hero has reached the unit that it was walking to.
struct HeroPathReachedEvent {
    static void Trigger() { Messages::Send(HeroPathReachedEvent()); }
};

/// A tap met several units. For the target picker, which hands the player's choice to `HeroManager::选定目标单位`.
struct ChooseTargetMessage {
    std::vector<ObjectId> ids;
};

/// Makes one of the avatars the player's own: steers it, and tells the server where it is and where it is going.
class HeroManager final : public Singleton<HeroManager>, public HeroIdentity {
public:
    static inline Static<ObjectId> FactionId;
    /// The unit that the player steers; normally the hero.
    static inline Static<ObjectId> ControllerId;
    /// The unit that the hero is walking to; empty for a plain point.
    static inline Static<ObjectId> TargetMmoId;
    /// The server has been told so since the world was last loaded.
    static inline Static<bool> ClientReady;
    /// The hero has entered another cell: its position in whole map units.
    static inline constinit Signal<Vector> OnHeroPositionChanged;
    /// The server has just been told that the client is ready, and answers with what it opens for the player.
    static inline constinit Signal<> OnClientReadySent;

    /// None until the server has sent the hero.
    std::shared_ptr<MmoItemViewModel> ViewModel;
    Handle<FollowCamera> CameraController;
    /// How near to a unit counts as having reached it.
    float triggerDistance = 0.1f;

    static bool HasMoveControl();
    /// In the scene; nothing while the hero has no body there.
    static std::optional<Vec3> Position();
    /// The hero stands in the scene with its figure loaded.
    static bool IsDrawn();
    static void TeleportMain(Vec3 position);
    static void StopMove();

    /// Walks to a scene position, where `mmo_id` stands unless it is empty.
    void SetPositionByClient(Vec3 position, ObjectId mmo_id);
    void OnClickMiniMapNpc(const NpcObject& npc);
    /// Acts on the unit that the last tap meant: shows a player's details, and walks to anything else.
    void 选定目标单位(ObjectId id);
    void OnHeroReachedTarget();
    float GetCameraDistance() const;

private:
    void OnCreated() override;
    void OnFirstActivated() override;
    void OnUpdate() override;

    void Mmo_设置主控(const push::Mmo_设置主控& push);
    void OnSetDestination(const push::SetDestination& push);
    void On角色_皮肤更换成功(const push::角色_皮肤更换成功& push);
    void OnPointerClickGround(Vec3 position, const std::vector<SceneObject*>& objects);
    void OnBattleStart(const BattleStartMessage&);
    void OnBattleEnd(const BattleEndMessage&);

    /// A world load begins without a hero.
    void Reset();
    MmoItemBinder* Binder() const;
    float ArrivalDistance() const;
    /// The hero and those that it leads.
    std::vector<std::shared_ptr<MmoItemViewModel>> Party() const;
    Routine SetupCamera();
    Routine WalkFromGround(Vec3 destination);
    Routine ReportPositions();

    Vector last_cell_;
    Vec3 clicked_ground_position_{0};

    PushHandler destination_{this, &HeroManager::OnSetDestination};
    PushHandler hero_{this, &HeroManager::Mmo_设置主控};
    PushHandler skin_{this, &HeroManager::On角色_皮肤更换成功};
};

}  // namespace vesk
