#pragma once

#include "client/net/handlers.h"
#include "client/ui/framework/battle_state.h"
#include "client/world/avatars/mmo_item_view_model.h"
#include "engine/binding/list.h"
#include "shared/protocol/messages/world.h"

namespace vesk {

class TeamMemberViewModel;

/// Keeps the list of the map's avatars as the server reports them. The scene holds an object for each.
class MmoManager final : public Singleton<MmoManager> {
public:
    using Avatar = std::shared_ptr<MmoItemViewModel>;

    /// No map holds this many at once, so those beyond it are dropped. The hero is always kept, and NPCs have room of
    /// their own above the bound, so that a crowd can't take their places.
    static constexpr size_t kMostAvatars = 2000;
    static constexpr size_t kRoomForNpcs = 500;

    struct NpcRecord {
        MmoClientItem item;
        MetaRow<MapObject> map;
    };

    /// The NPCs of every map that the server has named, as it last named them.
    static inline Static<std::vector<NpcRecord>> NpcList;

    /// In the order of their arrival.
    ObservableList<MmoItemViewModel> MmoViewModelList{this, "MmoViewModelList"};
    /// For NPCs that belong to the scene; they are hidden during battles.
    ObservableList<MmoItemViewModel> NpcViewModelList{this, "NpcViewModelList"};

    Avatar Find(ObjectId id) const;
    std::vector<Avatar> FollowersOf(const MmoItemViewModel& leader) const;

    /// Makes or refreshes a leader and its followers. The leader, or none if the batch is refused.
    Avatar BatchAddMmo(const push::Mmo_设置主控& push);
    Avatar BatchAddMmo(const push::Mmo_实例_添加& push);
    /// None if the item is dropped.
    Avatar AddInstanceMmo(const MmoClientItem& item);
    /// Never the hero.
    void RemoveMmoInstance(ObjectId id);
    /// As one change of the list.
    void RemoveAll(const std::vector<Avatar>& leaving);
    /// All but the hero and those that it leads.
    void ClearInstanceMmo();

    /// Lets the member follow its leader once its object has been bound.
    Routine StartFollowUp(std::shared_ptr<TeamMemberViewModel> member);

private:
    void OnCreated() override;
    void OnFirstActivated() override;
    void OnListChanged(ListChange change);
    void OnBattleStart(const BattleStartMessage&);
    void OnBattleEnd(const BattleEndMessage&);

    void Mmo_实例_添加(const push::Mmo_实例_添加& push);
    void Mmo_实例_删除(const push::Mmo_实例_删除& push);
    void Mmo_实例_移动(const push::Mmo_实例_移动& push);
    void Mmo_显示战斗(const push::Mmo_显示战斗& push);
    void Mmo_外观刷新(const push::Mmo_外观刷新& push);
    void Mmo_普通喊话(const push::Mmo_普通喊话& push);
    void NPC_列表(const push::NPC_列表& push);

    struct Batch;
    Avatar AddBatch(const std::optional<Batch>& batch);
    /// None if it is new and the list is full.
    Avatar FindOrAdd(const MmoClientItem& item);
    /// Draws only as many of the other players as the settings allow.
    Routine CountDown();

    std::unordered_map<ObjectId, Avatar> by_id_;

    // A change of a team comes as a whole batch, so these two tell nothing new.
    PushHandler follower_added_{this, [](const push::Mmo_跟随者_添加&) { LogDebug("Mmo_添加跟随者"); }};
    PushHandler follower_removed_{this, [](const push::Mmo_跟随者_删除&) { LogDebug("Mmo_删除跟随者"); }};
    PushHandler added_{this, &MmoManager::Mmo_实例_添加};
    PushHandler removed_{this, &MmoManager::Mmo_实例_删除};
    PushHandler moved_{this, &MmoManager::Mmo_实例_移动};
    PushHandler in_battle_{this, &MmoManager::Mmo_显示战斗};
    PushHandler look_{this, &MmoManager::Mmo_外观刷新};
    PushHandler speech_{this, &MmoManager::Mmo_普通喊话};
    PushHandler npcs_{this, &MmoManager::NPC_列表};
};

}  // namespace vesk
