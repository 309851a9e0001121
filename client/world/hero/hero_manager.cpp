/*
 * Makes an avatar the hero, steers it and keeps the server informed. A push names the hero, and
 * SetupCamera then aims the camera at it and announces the client once per world load. Taps on the
 * ground, minimap NPCs and pushed destinations all end in SetPositionByClient, which notes the
 * target and starts a walk; OnUpdate steers by the stick, watches for arrival and hands over to
 * OnHeroReachedTarget. ViewModel can be set while its body is absent, so code that touches the
 * body goes through Binder and checks it.
 */
#include "client/world/hero/hero_manager.h"

#include "client/net/network_factory.h"
#include "client/net/session_news.h"
#include "client/startup/system/settings.h"
#include "client/ui/binders/world_anchors.h"
#include "client/world/avatars/mmo_item_binder.h"
#include "client/world/avatars/mmo_manager.h"
#include "client/world/hero/follow_camera.h"
#include "client/world/hero/movement_stick.h"
#include "client/world/hero/player_input.h"
#include "client/world/map/teleporter.h"
#include "client/world/map/vector_converter.h"
#include "engine/paths/path_grid.h"
#include "shared/protocol/messages/account.h"
#include "shared/protocol/messages/player_menu.h"

namespace vesk {
namespace {

constexpr float kPointReach = 0.1f;
constexpr float kReadyDelay = 0.5f;
constexpr float kReportSeconds = 1;
constexpr float kLeastReportedMove = 1;
constexpr uint8_t kPositionChannel = 10;

/// Runs a step of making the hero. Without one the player could do nothing, so a failure reloads the world.
void OrUnstick(std::string_view complaint, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        LogError("{0}{1}", complaint, error.what());
        if (视图_系统设置::Instance) 视图_系统设置::Instance->解决卡机.Execute();
    }
}

// Units refused here are left out of a tap's targets, so a tap on the hero alone counts as one on
// plain ground.
bool CanBeTarget(const MmoItemViewModel& unit) {
    using enum MmoTypeCode;
    return unit.MmoType != System && unit.MmoType != Animal && unit.MmoType != Mirror && unit.Id != *HeroManager::Id;
}

}  // namespace

// False while ControllerId names another unit. An empty Id is ruled out first, since it would
// equal an empty ControllerId.
bool HeroManager::HasMoveControl() {
    return Instance && Instance->ViewModel && !Id->IsEmpty() && *Id == *ControllerId;
}

std::optional<Vec3> HeroManager::Position() {
    const MmoItemBinder* binder = Instance ? Instance->Binder() : nullptr;
    return binder ? std::optional(binder->Object().Position()) : std::nullopt;
}

bool HeroManager::IsDrawn() {
    const MmoItemBinder* binder = Instance ? Instance->Binder() : nullptr;
    return binder && binder->ModelBox->Model;
}

void HeroManager::TeleportMain(Vec3 position) {
    if (Instance && Instance->ViewModel) Instance->ViewModel->TeleportTo(position);
    // Stopping after the jump keeps the hero from walking on to a destination chosen at the old
    // place.
    StopMove();
}

void HeroManager::StopMove() {
    if (Instance && Instance->ViewModel) Instance->ViewModel->StopMove();
}

float HeroManager::GetCameraDistance() const {
    return WorldTargetBinder::CameraDistance;
}

void HeroManager::OnCreated() {
    Singleton::OnCreated();
    Reset();
    Messages::Listen<WorldResetMessage>(this, [this](const auto&) { Reset(); });
}

// Clearing ClientReady lets SetupCamera announce the client again after the next load. Id and
// ControllerId are left as they are.
void HeroManager::Reset() {
    ViewModel = nullptr;
    ClientReady = false;
    TargetMmoId = ObjectId::Empty;
}

void HeroManager::OnFirstActivated() {
    Messages::Listen(this, &HeroManager::OnBattleStart);
    Messages::Listen(this, &HeroManager::OnBattleEnd);
    StartRoutine(ReportPositions());
    PlayerInputController::OnClickGroundAction.Listen(this, &HeroManager::OnPointerClickGround);
}

void HeroManager::OnUpdate() {
    const std::optional<Vec3> position = Position();
    // A position implies a body, and a body implies a ViewModel, so both are used below without
    // further checks.
    if (!position) return;
    if (const Vec2 axes = MovementStick::Axes(); axes != Vec2(0)) {
        // Steering by hand gives up the chosen unit; otherwise coming to rest could be reported as
        // reaching it.
        TargetMmoId = ObjectId::Empty;
        const Vec2 step = PathGrid::Active().Deflect(OnGround(*position), axes);
        // The goal is laid anew from the current position each frame, so the hero keeps going for
        // as long as the stick leans.
        ViewModel->WalkTo(*position + Vec3(step.x, 0, step.y));
    }

    MmoPath& path = *Binder()->MmoPath;
    // The check for a stopped path keeps one arrival from being handled again on every later
    // frame.
    if (!path.IsStopped && path.RemainingDistance() <= ArrivalDistance()) {
        path.StopMove();
        OnHeroReachedTarget();
    }

    // The scene's x and z become the cell's first two coordinates. Halves go to the even number:
    // 2.5 gives 2, and 3.5 gives 4.
    const Vector cell{glm::roundEven(position->x), glm::roundEven(position->z), 0};
    // The new cell is stored and the old one compared in one step, so the signal is raised only
    // when the cell changes.
    if (std::exchange(last_cell_, cell) != cell) OnHeroPositionChanged.Raise(cell);
}

void HeroManager::Mmo_设置主控(const push::Mmo_设置主控& push) {
    LogDebug("********* Mmo_设置主控");
    OrUnstick("设置主控出现严重错误:", [&] {
        auto hero = MmoManager::Instance ? MmoManager::Instance->BatchAddMmo(push) : nullptr;
        // A battle refuses the avatars, but a team may still break up or change its leader during one.
        if (hero || BattleState::IsBattleActive) {
            LogDebug("{0}", push.ControllerId ? "*********A2" : "*********A1");
            // A push that names no controller gives control to the hero itself.
            ControllerId = push.ControllerId.value_or(*Id);
        }
        if (hero) {
            ViewModel = std::move(hero);
            TeleportMain(VectorConverter::VectorToVector2(push.Position.value_or(Vector{})));
        }
        StartRoutine(SetupCamera());
    });
}

Routine HeroManager::SetupCamera() {
    co_await EndOfFrame();
    // Binder is asked only after the wait, as the hero may have changed by then. Without a body
    // the camera keeps its former target.
    if (MmoItemBinder* binder = Binder()) {
        OrUnstick("SetupCamera出现严重错误:", [&] {
            binder->ModelBox->FooterTrigger->CanTriggerEnter2D = true;
            CameraController->Target = binder->Object();
            binder->MmoPath->IsHero = true;
        });
    }
    // The flag is set before the delay, so a second push within that half second cannot announce
    // the client twice.
    if (std::exchange(*ClientReady, true)) co_return;
    co_await Seconds(kReadyDelay);
    NetworkFactory::Send(request::客户端就绪{});
    OnClientReadySent.Raise();
}

void HeroManager::OnSetDestination(const push::SetDestination& push) {
    LogDebug("OnSetDestination");
    SetPositionByClient(VectorConverter::VectorToVector2(push.Position), push.TargetId);
}

void HeroManager::On角色_皮肤更换成功(const push::角色_皮肤更换成功& push) {
    const MetaRow<ModelObject> model = MetaTable<ModelObject>::ById(push.ModelId);
    // With no body, or a model id that the table lacks, the figure stays as it is.
    if (Binder() && model) ViewModel->ModelName = model->Name;
}

void HeroManager::OnPointerClickGround(Vec3 position, const std::vector<SceneObject*>& objects) {
    if (BattleState::IsBattleActive || !HasMoveControl()) return;
    TargetMmoId = ObjectId::Empty;
    // Kept because the picker may answer much later, and 选定目标单位 then walks to this point.
    clicked_ground_position_ = position;

    std::vector<ObjectId> ids;
    for (const SceneObject* object : objects) {
        const MmoItemBinder* binder = object->GetInParents<MmoItemBinder>();
        const MmoItemViewModel* unit = binder ? binder->ViewModel.Get() : nullptr;
        // Several hit objects can belong to one unit, so each id is taken once, in the order of
        // the hits.
        if (unit && CanBeTarget(*unit) && std::ranges::count(ids, unit->Id) == 0) ids.push_back(unit->Id);
    }
    // No unit means a walk to the bare point and one is acted on at once; from two on, the player
    // has to choose.
    if (ids.size() < 2) return 选定目标单位(ids.empty() ? ObjectId::Empty : ids.front());
    LogDebug("出现了多个目标，请选择一个吧 {0}", ids.size());
    Messages::Send(ChooseTargetMessage{ids});
}

// Anything but a Character, an id that is not found included, leads to a walk to the last clicked
// point, so a tap must have set that point first.
void HeroManager::选定目标单位(ObjectId id) {
    const auto unit = MmoManager::Instance ? MmoManager::Instance->Find(id) : nullptr;
    if (unit && unit->MmoType == MmoTypeCode::Character) {
        NetworkFactory::Send(request::玩家详情{.Id = id});
    } else {
        SetPositionByClient(clicked_ground_position_, id);
    }
}

void HeroManager::OnClickMiniMapNpc(const NpcObject& npc) {
    // Name and map must both match, so a namesake on another map is not taken. Without a match the
    // click does nothing.
    const auto found = std::ranges::find_if(*MmoManager::NpcList, [&](const MmoManager::NpcRecord& record) {
        return record.item.Name == npc.Name && record.map == npc.Map;
    });
    if (found != MmoManager::NpcList->end())
        SetPositionByClient(VectorConverter::VectorToVector2(npc.Position), found->item.Id);
}

void HeroManager::SetPositionByClient(Vec3 position, ObjectId mmo_id) {
    // Set before the distance test, because ArrivalDistance depends on whether there is a target.
    TargetMmoId = mmo_id;
    const MmoItemBinder* binder = Binder();
    // A hero already near enough arrives at once, with no walk and no destination request.
    if (binder && binder->ModelBox->Model && glm::distance(binder->Object().Position(), position) <= ArrivalDistance())
        return OnHeroReachedTarget();
    StartRoutine(WalkFromGround(position));
    NetworkFactory::Send(request::SetDestination{.Destination = VectorConverter::Vector2ToVector(position)});
}

Routine HeroManager::WalkFromGround(Vec3 destination) {
    if (!Binder()) co_return;
    SceneObject& body = Binder()->Object();
    const Vec3 place = body.Position();
    // A map Vector holds the scene's x, then z, then height, hence the swapped order.
    const Vec3 ground = VectorConverter::VectorToVector2({place.x, place.z, place.y});
    const float drop = glm::distance(place, ground);
    LogDebug("heroPosition={0}, teleportPosition={1},distance={2}", Describe(place), Describe(ground), drop);
    body.SetPosition(ground);
    if (drop > 0) co_await EndOfFrame();
    // The world may have been reset during the wait, so ViewModel is checked again.
    if (ViewModel) ViewModel->WalkTo(destination);
}

void HeroManager::OnHeroReachedTarget() {
    if (!Binder()) return LogDebug("hero mmo path 未就绪");
    if (!HasMoveControl()) return;
    ViewModel->StopMove();
    // Reaching a plain point ends here: the hero stops, and nothing is sent.
    if (TargetMmoId->IsEmpty()) return;
    LogDebug("OnHeroReachedTarget {0},{1}", VectorConverter::Vector2ToVector(*Position()), TargetMmoId);
    NetworkFactory::Send(request::抵达目标{.TargetId = *TargetMmoId});
    HeroPathReachedEvent::Trigger();
    // Cleared last, since the request above still needs it; afterwards the same arrival cannot be
    // reported again.
    TargetMmoId = ObjectId::Empty;
}

Routine HeroManager::ReportPositions() {
    for (Vec3 reported(0);;) {
        co_await Seconds(kReportSeconds);
        const std::optional<Vec3> position = Position();
        // Measured from the last position sent, not the last one looked at, so slow movement adds
        // up: steps of 0.4 along a line are reported at the third, when 1.2 exceeds 1. A move of
        // exactly 1 is not yet enough.
        if (!position || glm::distance(*position, reported) <= kLeastReportedMove) continue;
        reported = *position;
        NetworkFactory::SendUnreliable(
            kPositionChannel, request::MapUpdatePosition{.Position = VectorConverter::Vector2ToVector(reported),
                                                         .TargetId = ObjectId::Empty});
    }
}

void HeroManager::OnBattleStart(const BattleStartMessage&) {
    if (MmoItemBinder* binder = Binder()) binder->MmoPath->CanMove = false;
    for (const auto& avatar : Party()) avatar->Hide();
}

void HeroManager::OnBattleEnd(const BattleEndMessage&) {
    for (const auto& avatar : Party()) avatar->Show();
}

MmoItemBinder* HeroManager::Binder() const {
    return ViewModel ? ViewModel->MyBinder.Get() : nullptr;
}

float HeroManager::ArrivalDistance() const {
    return TargetMmoId->IsEmpty() ? kPointReach : triggerDistance;
}

// The hero comes last, after its followers. The list shares ownership, so the avatars stay alive
// while a caller goes through it.
std::vector<std::shared_ptr<MmoItemViewModel>> HeroManager::Party() const {
    if (!ViewModel || !MmoManager::Instance) return {};
    auto party = MmoManager::Instance->FollowersOf(*ViewModel);
    party.push_back(ViewModel);
    return party;
}

}  // namespace vesk
