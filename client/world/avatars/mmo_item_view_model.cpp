/*
 * Fills an avatar's bound properties, from the static tables for an NPC or from a server record
 * through `Update`. It also keeps both ends of a following link in step: the follower holds
 * `Leader` and `FollowUpTarget`, and the leader lists it in `followers_`. `LeaveLeader` undoes the
 * leader's end alone, so its callers must set the other two afterwards. Colours depend on type,
 * stage and title, and are chosen once these are in place.
 */
#include "client/world/avatars/mmo_item_view_model.h"

#include "client/net/game_manager.h"
#include "client/world/avatars/mmo_item_binder.h"

namespace vesk {
namespace {

constexpr Color kYellow{0xDA, 0xFF, 0x00};
constexpr Color kRed{0xFF, 0x00, 0x00};

}  // namespace

// Any stage but 1 and 2, such as 3, gets the colour of stage 0. The strings must parse, since the
// result is dereferenced unchecked.
Color MmoItemViewModel::ColorOfStage(uint8_t stage) {
    return *ParseColor(stage == 1 ? GameManager::颜色_1转 : stage == 2 ? GameManager::颜色_2转 : GameManager::颜色_0转);
}

MmoItemViewModel::MmoItemViewModel(int32_t npc_id, int32_t model_type_id)
    : NpcId(npc_id),
      NpcObject(MetaTable<vesk::NpcObject>::ById(npc_id)),
      Meta(MetaTable<ModelObject>::ById(model_type_id)),
      MmoType(MmoTypeCode::Npc) {
    if (Meta) {
        ModelName = Meta->Name;
        Sprite = Meta->IconPrefab;
    } else {
        LogError("npc模型不存在 {0},{1}", npc_id, model_type_id);
    }
    if (!NpcObject) LogError("npc meta 不存在 {0}", npc_id);
}

void MmoItemViewModel::Update(const MmoClientItem& item, MetaRow<MapObject> map, Vec3 position, ObjectId team_id) {
    MetaRow<ModelObject> model = MetaTable<ModelObject>::ById(item.ModelTypeId);
    if (!model) return LogError("not found model for MmoItemViewModel {0}", item.Name);
    Meta = std::move(model);
    Map = std::move(map);
    MmoType = item.MmoType;
    TeamId = team_id;

    ShowName = true;
    MmoName = item.Name;
    ModelName = Meta->Name;
    Sprite = Meta->IconPrefab;
    SetTitle(item.Title);
    TeleportTo(position);
    IsLeader = item.IsTeamLeader;
    IsInBattle = item.IsInBattle;
    Star = item.Star;
    Stage = item.Stage;
    // Comes last, as it reads the `MmoType`, `Stage` and `ShowTitle` set above.
    ChooseColors();
}

void MmoItemViewModel::SetTitle(const std::string& title) {
    MmoTitle = title;
    ShowTitle = !title.empty();
}

void MmoItemViewModel::WalkTo(Vec3 position) {
    if (position != Vec3(0)) Destination.SetAndNotify(position);
}

void MmoItemViewModel::StartFollowUp(MmoItemViewModel& leader, uint8_t order) {
    if (&leader == this) return;
    // Needed even if the leader stays the same, or the avatar would stand in that line twice. It
    // thus moves to the end.
    LeaveLeader();
    Leader = leader;
    auto& line = leader.followers_;
    // Before the line grows, those that went without leaving it are dropped, so that it stays as long as it is.
    if (line.size() == line.capacity()) std::erase_if(line, [](const auto& follower) { return !follower; });
    line.emplace_back(this);
    FollowUpTarget = std::make_shared<const MmoItemViewModelFollower>(MmoItemViewModelFollower{leader, order});
}

void MmoItemViewModel::DisableFollowUp() {
    LeaveLeader();
    Leader = nullptr;
    FollowUpTarget = nullptr;
}

void MmoItemViewModel::LeaveLeader() {
    if (!Leader) return;
    // A line mostly breaks up from its head, where this is then found at once.
    auto& line = Leader->followers_;
    const auto place = std::ranges::find(line, this, &Handle<MmoItemViewModel>::Get);
    if (place != line.end()) line.erase(place);
}

void MmoItemViewModel::StopMove() {
    if (MyBinder) MyBinder->MmoPath->StopMove();
}

// A titled monster gets a red name and a yellow title. An untitled one gets a yellow name and
// keeps its old `TitleColor`, which doesn't show.
void MmoItemViewModel::ChooseColors() {
    const bool is_player = MmoType == MmoTypeCode::Character;
    NameColor = is_player ? ColorOfStage(Stage) : ShowTitle ? kRed : kYellow;
    if (is_player || ShowTitle) TitleColor = kYellow;
}

}  // namespace vesk
