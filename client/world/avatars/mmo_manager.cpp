/*
 * Applies the server's pushes to the list of avatars and to the index `by_id_`. Additions go to
 * `MmoViewModelList` alone, whose `Changed` signal runs `OnListChanged`, and that enters them in
 * the index. A leader and its followers arrive as one batch: `AddBatch` refreshes the leader,
 * breaks up the old line, removes the pets left out and lines up the members anew. Pushed batches
 * and removals are ignored during a battle, whose start also clears the list down to the hero and
 * its line. Apart from the pushes, `CountDown` limits once a second how many figures are drawn.
 */
#include "client/world/avatars/mmo_manager.h"

#include <unordered_set>

#include "client/net/network_factory.h"
#include "client/net/session_news.h"
#include "client/startup/system/settings.h"
#include "client/world/avatars/mmo_item_binder.h"
#include "client/world/avatars/team_member.h"
#include "client/world/hero/hero_manager.h"
#include "client/world/map/vector_converter.h"

namespace vesk {
namespace {

constexpr float kCapSeconds = 1;

void LogDropped(size_t count) {
    LogWarning("too many avatars, {0} dropped beyond {1}", count, MmoManager::kMostAvatars);
}

bool CountsTowardsCap(const MmoItemViewModel& avatar) {
    return avatar.MyBinder && avatar.Id != *HeroManager::Id && avatar.MmoType != MmoTypeCode::Npc &&
           avatar.MmoType != MmoTypeCode::Monster;
}

}  // namespace

MmoManager::Avatar MmoManager::Find(ObjectId id) const {
    const auto found = by_id_.find(id);
    return found == by_id_.end() ? nullptr : found->second;
}

std::vector<MmoManager::Avatar> MmoManager::FollowersOf(const MmoItemViewModel& leader) const {
    std::vector<Avatar> followers;
    for (const Handle<MmoItemViewModel>& follower : leader.Followers()) {
        // One that has left the map may live on elsewhere, as a selection does.
        Avatar avatar = follower ? Find(follower->Id) : nullptr;
        // The index must hold the very same object, not just the same id: an avatar that was
        // removed and added again is a new object, and the old one may still stand in the line.
        if (avatar && avatar.get() == follower.Get()) followers.push_back(std::move(avatar));
    }
    return followers;
}

/// A leader with its followers, as the server sends it.
struct MmoManager::Batch {
    MmoClientItem leader;
    std::vector<MmoClientItem> members;
    uint8_t map_id;
    Vector position;
    ObjectId team;

    /// None if a part is missing.
    template <class Push>
    static std::optional<Batch> Of(const Push& push, const std::optional<ObjectId>& team) {
        const auto lacks = [](const auto& value, const char* what) {
            if (!value) LogWarning("not found {0}", what);
            return !value;
        };
        if (lacks(push.Leader, "leader") || lacks(push.Members, "member") || lacks(push.MapId, "mapId") ||
            lacks(push.Position, "targetPosition"))
            return std::nullopt;
        return Batch{*push.Leader, *push.Members, *push.MapId, *push.Position, team.value_or(ObjectId{})};
    }

    std::unordered_set<ObjectId> Ids() const {
        std::unordered_set<ObjectId> ids{leader.Id};
        for (const MmoClientItem& member : members) ids.insert(member.Id);
        return ids;
    }
};

MmoManager::Avatar MmoManager::BatchAddMmo(const push::Mmo_设置主控& push) {
    return AddBatch(Batch::Of(push, push.ControllerId));
}

MmoManager::Avatar MmoManager::BatchAddMmo(const push::Mmo_实例_添加& push) {
    return AddBatch(Batch::Of(push, push.TeamId));
}

MmoManager::Avatar MmoManager::AddBatch(const std::optional<Batch>& batch) {
    if (!batch) return nullptr;
    LogDebug("添加/刷新地图单位({0}),带有{1}个跟随者,{2},{3}", batch->leader.Name, batch->members.size(),
             batch->leader.IsInBattle, batch->leader.IsTeamLeader);
    const MetaRow<MapObject> map = MetaTable<MapObject>::ById(batch->map_id);
    if (BattleState::IsBattleActive || !map) return nullptr;

    const Vec3 position = VectorConverter::VectorToVector2(batch->position);
    const Avatar leader = FindOrAdd(batch->leader);
    if (!leader) {
        LogDropped(1 + batch->members.size());
        return nullptr;
    }
    leader->Update(batch->leader, map, position, batch->team);
    leader->DisableFollowUp();

    // The old line breaks up. A player who is left out walks on alone, and a pet goes.
    std::vector<Avatar> former = FollowersOf(*leader);
    // Adds those of the same team who stand outside this line; its followers are in `former`
    // already and would be listed twice. With an empty team id, avatars without a team would
    // match, so the search is skipped.
    if (!batch->team.IsEmpty()) {
        for (const Avatar& avatar : MmoViewModelList) {
            if (avatar->TeamId == batch->team && avatar->Leader != leader.get()) former.push_back(avatar);
        }
    }
    std::optional<std::unordered_set<ObjectId>> kept;
    std::vector<Avatar> pets_gone;
    for (const Avatar& avatar : former) {
        // The ids are gathered when the first pet turns up, and then reused. They include the
        // leader's, as a leader of this team can itself be among `former`. A pet that is named
        // again is only unlinked here, and falls in again below.
        if (avatar->MmoType == MmoTypeCode::Animal &&
            !(kept ? *kept : kept.emplace(batch->Ids())).contains(avatar->Id)) {
            pets_gone.push_back(avatar);
        } else {
            avatar->DisableFollowUp();
        }
    }
    // Done before the members are added, so that the pets' places are free for them if the list is
    // full.
    RemoveAll(pets_gone);

    uint8_t order = 0;
    size_t dropped = 0;
    for (const MmoClientItem& member : batch->members) {
        const Avatar follower = FindOrAdd(member);
        if (!follower) {
            ++dropped;
            continue;
        }
        follower->Update(member, map, position, batch->team);
        // Dropped members take no number: if the second of three is dropped, the others get 1 and
        // 2.
        follower->StartFollowUp(*leader, ++order);
    }
    if (dropped > 0) LogDropped(dropped);
    return leader;
}

// An avatar already listed is reported, yet returned as it stands. A new one gets its id and no
// more, as no `Update` is made here.
MmoManager::Avatar MmoManager::AddInstanceMmo(const MmoClientItem& item) {
    if (const Avatar existing = Find(item.Id)) LogError("更新已有mmo {0}", existing->MmoName);
    Avatar avatar = FindOrAdd(item);
    if (!avatar) LogDropped(1);
    return avatar;
}

MmoManager::Avatar MmoManager::FindOrAdd(const MmoClientItem& item) {
    if (Avatar existing = Find(item.Id)) return existing;
    // With 2000 listed, a new player is refused, while an NPC is let in until there are 2500.
    // Avatars already listed were returned above, so a full list can still be refreshed.
    const size_t room = kMostAvatars + (item.MmoType == MmoTypeCode::Npc ? kRoomForNpcs : 0);
    if (item.Id != *HeroManager::Id && MmoViewModelList.size() >= room) return nullptr;
    return MmoViewModelList.Emplace(item.Id);
}

void MmoManager::RemoveMmoInstance(ObjectId id) {
    if (id == *HeroManager::Id) return;
    const auto found = by_id_.find(id);
    if (found == by_id_.end()) return;
    // Held here, as the list may let go of the last other reference during the removal. The entry
    // leaves the index first, so that `OnListChanged` finds both sizes equal and needn't rebuild.
    const Avatar avatar = std::move(found->second);
    by_id_.erase(found);
    MmoViewModelList.Remove(*avatar);
}

void MmoManager::RemoveAll(const std::vector<Avatar>& leaving) {
    if (leaving.size() <= 1) {
        for (const Avatar& avatar : leaving) RemoveMmoInstance(avatar->Id);
        return;
    }
    // One change for all, so that the list and the objects are gone through once and not once for each.
    std::unordered_set<const MmoItemViewModel*> gone;
    for (const Avatar& avatar : leaving) {
        if (avatar->Id != *HeroManager::Id && Find(avatar->Id) == avatar) gone.insert(avatar.get());
    }
    if (gone.empty()) return;
    std::vector<Avatar> staying = MmoViewModelList.Snapshot();
    std::erase_if(staying, [&](const Avatar& avatar) { return gone.contains(avatar.get()); });
    MmoViewModelList.Assign(std::move(staying));
}

// The hero stays by its id and, if its manager exists, so do its view model and those whose
// `Leader` that is. Without the manager, its followers go too.
void MmoManager::ClearInstanceMmo() {
    const MmoItemViewModel* hero = HeroManager::Instance ? HeroManager::Instance->ViewModel.get() : nullptr;
    std::vector<Avatar> staying = MmoViewModelList.Snapshot();
    std::erase_if(staying, [hero](const Avatar& avatar) {
        return avatar->Id != *HeroManager::Id && !(hero && (avatar.get() == hero || avatar->Leader == hero));
    });
    MmoViewModelList.Assign(std::move(staying));
}

// The routine owns a share of `member`, so the member is still there after the wait even if others
// have let go of it.
Routine MmoManager::StartFollowUp(std::shared_ptr<TeamMemberViewModel> member) {
    co_await EndOfFrame();
    member->StartFollowUp();
}

void MmoManager::OnCreated() {
    Singleton::OnCreated();
    MmoViewModelList.Changed.Listen(this, &MmoManager::OnListChanged);
    Messages::Listen<WorldResetMessage>(this, [this](const auto&) {
        MmoViewModelList.Clear();
        NpcViewModelList.Clear();
    });
    Messages::Listen(this, &MmoManager::OnBattleStart);
    Messages::Listen(this, &MmoManager::OnBattleEnd);
}

void MmoManager::OnFirstActivated() {
    BindingHelper::AddSource("MmoManager", *this);
    StartRoutine(CountDown());
}

// An insertion adds one entry. After a removal, the sizes tell who made it: with 10 listed,
// `RemoveMmoInstance` leaves 9 in both and nothing is left to do, whereas a removal made straight
// on the list leaves 10 here against 9 there, and the index is rebuilt. Other changes rebuild it
// too.
void MmoManager::OnListChanged(ListChange change) {
    const auto enter = [this](const Avatar& avatar) { by_id_.emplace(avatar->Id, avatar); };
    if (change.kind == ListChange::Kind::Inserted) return enter(MmoViewModelList[change.index]);
    // A removal of its own has left the map already; only one from elsewhere needs it made anew.
    if (change.kind == ListChange::Kind::Removed && by_id_.size() == MmoViewModelList.size()) return;
    by_id_.clear();
    std::ranges::for_each(MmoViewModelList, enter);
}

void MmoManager::OnBattleStart(const BattleStartMessage&) {
    ClearInstanceMmo();
    for (const Avatar& npc : NpcViewModelList.Snapshot()) npc->Hide();
}

void MmoManager::OnBattleEnd(const BattleEndMessage&) {
    for (const Avatar& npc : NpcViewModelList.Snapshot()) npc->Show();
}

void MmoManager::Mmo_实例_添加(const push::Mmo_实例_添加& push) {
    ++NetworkFactory::Instance->Diagnostics.Real实例添加数;
    if (!push.Leader) return LogWarning("not found leader");
    if (push.Leader->Id != *HeroManager::Id) BatchAddMmo(push);
}

void MmoManager::Mmo_实例_删除(const push::Mmo_实例_删除& push) {
    ++NetworkFactory::Instance->Diagnostics.Real实例删除数;
    const Avatar leader = push.Id ? Find(*push.Id) : nullptr;
    if (!leader || BattleState::IsBattleActive) return;
    // Followers go with their leader only if they are of the team that the push names or, if it
    // names none, have no team.
    std::vector<Avatar> leaving = FollowersOf(*leader);
    std::erase_if(leaving,
                  [&](const Avatar& follower) { return follower->TeamId != push.TeamId.value_or(ObjectId{}); });
    leaving.push_back(leader);
    RemoveAll(leaving);
}

void MmoManager::Mmo_实例_移动(const push::Mmo_实例_移动& push) {
    const Avatar avatar = Find(push.Id);
    if (avatar && avatar->Id != *HeroManager::Id) avatar->WalkTo(VectorConverter::VectorToVector2(push.Destination));
}

void MmoManager::Mmo_显示战斗(const push::Mmo_显示战斗& push) {
    if (!push.InBattle) LogError("result 参数错误");
    // A missing flag is logged above and then counts as not in battle.
    if (const Avatar avatar = Find(push.Id)) avatar->IsInBattle = push.InBattle.value_or(false);
}

void MmoManager::Mmo_外观刷新(const push::Mmo_外观刷新& push) {
    const std::optional<MmoClientItem>& item = push.Avatar;
    if (!item) return;
    LogDebug("Mmo_外观刷新 {0}", item->Name);
    if (const Avatar avatar = Find(item->Id)) avatar->SetTitle(item->Title);
}

void MmoManager::Mmo_普通喊话(const push::Mmo_普通喊话& push) {
    LogDebug("message is {0}", push.Words);
    const Avatar avatar = Find(push.Id);
    if (avatar && avatar->MyBinder) avatar->MyBinder->Say(push.Words);
}

void MmoManager::NPC_列表(const push::NPC_列表& push) {
    for (const auto& [map_id, npcs] : push.Entries) {
        const MetaRow<MapObject> map = MetaTable<MapObject>::ById(map_id);
        if (!map) continue;
        // Each push names all the NPCs of its maps, so what an earlier one said of them goes.
        std::erase_if(*NpcList, [&](const NpcRecord& npc) { return npc.map && npc.map->Id == map->Id; });
        for (const MmoClientItem& item : npcs) NpcList->push_back({item, map});
    }
}

Routine MmoManager::CountDown() {
    for (;;) {
        co_await Seconds(kCapSeconds);
        if (!视图_系统设置::Instance) continue;
        const float cap = 视图_系统设置::Instance->MmoBar;
        float counted = 0;
        // The list is in order of arrival, so those who came first stay drawn. With a cap of 2,
        // `counted` is 0, 1 and 2 for the first three, and the third is hidden. Avatars that don't
        // count towards the cap are left as they are.
        for (const Avatar& avatar : MmoViewModelList) {
            if (CountsTowardsCap(*avatar)) avatar->MyBinder->Visible(counted++ < cap);
        }
    }
}

}  // namespace vesk
