#include "client/battle/flow/battlefield.h"

#include "client/battle/flow/battle_ground.h"
#include "client/battle/flow/battle_manager.h"
#include "client/battle/flow/screen_shake.h"
#include "client/battle/units/unit_binder.h"
#include "client/battle/units/unit_look.h"
#include "engine/binding/object_list.h"
#include "engine/platform/platform.h"

namespace vesk {
namespace {

/// Where the enemy's seats are. The friends' are their mirror image about `middle`.
struct Formation {
    Vec3 middle;
    Vec3 front;    ///< the first seat, from the middle
    Vec3 to_back;  ///< from the front row to the back row
    Vec3 to_next;  ///< along a row
    Vec3 mirror;

    /// `row` is 0 at the front, and `place` 0 in the middle of the row.
    Vec3 At(BattleScreenCamp side, float row, float place) const {
        return middle + (front + row * to_back + place * to_next) * (side == BattleScreenCamp::敌方 ? Vec3(1) : mirror);
    }
};

constexpr Formation kLandscape{{0, 0, -2}, {-8.4f, 0, 0}, {-7.3f, 0, 0}, {3.4f, 0, 6.3f}, {-1, 1, 1}};
// Melee measures its reach on z alone here, so the rows of the two sides interleave and never stand level. It takes
// its side from x, so every enemy is right of every friend. A side's own rows are exactly level, in quarters that a
// float holds without rounding, or an attacker beside one unit would count as within reach of its neighbour.
constexpr Formation kPortrait{{0, 0, 2}, {4.4f, 0, 6.25f}, {5.3f, 0, 0}, {-2.1f, 0, 8.25f}, {-1, 1, -1}};
constexpr int kMiddleOrder = 3;

/// The maps that have a backdrop of their own.
constexpr std::pair<const char*, const char*> kBackdrops[] = {{"虎牢关", "battle_camp"}};

Vec2 FieldSize() {
    return Platform::Get().device.CanvasSize() / Camera::kStandardZoom;
}

/// Keeps the field in front of the battle's camera. In portrait that is the world's own, which stays on the hero and
/// is lent to the field for the time of a battle.
class FieldKeeper final : public Component {
    void OnCreated() override {
        BattleManager::Instance->MainCamera = Camera::Main();
        if (!IsPortrait() || !Camera::Main()) return;
        Camera& camera = *Camera::Main();
        BattleState::BattleCamera = camera;
        Messages::Listen<BattleStartMessage>(this, [this, &camera](const auto&) {
            camera.CullingMask = Layers::Mask(Layers::kBattle);
            camera.OrthographicSize = FieldSize().y / 2;
            Follow(camera);
        });
        Messages::Listen<BattleEndMessage>(this, [&camera, world = camera.CullingMask](const auto&) {
            camera.CullingMask = world;
            camera.OrthographicSize.reset();
        });
    }

    void OnLateUpdate() override {
        if (!BattleState::IsBattleActive || !BattleState::BattleCamera) return;
        Follow(*BattleState::BattleCamera);
        const BattleManager& battle = *BattleManager::Instance;
        for (const auto& unit : battle.BattleItemViewModelList) {
            if (unit->Binder)
                unit->Binder->Figure->Get<UnitLook>()->MarkAsTarget(battle.TargetSide == unit->Seat->ScreenCamp);
        }
    }

    void Follow(const Camera& camera) {
        const Vec3 focus = camera.RayThrough(camera.View().viewport / 2.0f).HitLevel().value_or(Vec3(0));
        Object().LocalPosition = focus + Object().Get<ScreenShake>()->Offset;
    }
};

SceneObject& AddBackdrop(SceneObject& field, std::string name, std::string_view picture) {
    SceneObject& backdrop = field.AddChild(std::move(name));
    const Art art = Format("art/backdrops/{0}_{1}.svg", picture, IsPortrait() ? "portrait" : "landscape");
    backdrop.Add<Sprite>(art, Sprite::kMiddle, DrawOrder::kGround).Size = FieldSize() + 4 * ScreenShake::kReach;
    backdrop.SetActive(false);
    return backdrop;
}

void AddSeats(SceneObject& object) {
    const Formation& formation = IsPortrait() ? kPortrait : kLandscape;
    const auto mark = [&](std::string name, Vec3 place) -> SceneObject& {
        SceneObject& marker = object.AddChild(std::move(name));
        marker.LocalPosition = place;
        return marker;
    };
    BattlePosition& seats = object.Add<BattlePosition>();
    seats.LeftCenterTransform = mark("LeftCenter", formation.At(BattleScreenCamp::敌方, 0.5f, 0));
    seats.RightCenterTransform = mark("RightCenter", formation.At(BattleScreenCamp::友方, 0.5f, 0));
    for (const BattleScreenCamp side : EnumValues<BattleScreenCamp>()) {
        for (const BattleRow row : EnumValues<BattleRow>()) {
            for (const BattleUnitOrder order : EnumValues<BattleUnitOrder>()) {
                CombatSeat& seat = *seats.Seats.emplace_back(std::make_shared<CombatSeat>(side, row, order));
                seat.Template =
                    mark(seat.name, formation.At(side, row == BattleRow::后排, ToNumber(order) - kMiddleOrder));
            }
        }
    }
}

void AddCamera(SceneObject& scene) {
    Camera& camera = scene.AddChild("Battle Camera").Add<Camera>(CameraUse::Screen);
    camera.SetEnabled(false);
    camera.CullingMask = Layers::Mask(Layers::kBattle);
    camera.LookAt(Vec3(0));
    BattleState::BattleCamera = camera;
}

}  // namespace

void AddBattlefield(SceneObject& scene) {
    SceneObject& field = scene.AddChild("Battlefield");
    field.Layer = Layers::kBattle;
    BattleManager& battle = field.Add<BattleManager>();
    battle.DamageFeedback = field.Add<ScreenShake>();
    field.Add<BattleEffectManager>();
    field.Add<FieldKeeper>();
    field.AddChild("Stage").Add<BattleGround>();
    field.AddChild("Units").Add<ObjectList>(battle.BattleItemViewModelList, BattleItemBinder::Build);
    battle.CombatUnitContainer = field.AddChild("Effects");
    AddSeats(field.AddChild("Seats"));

    battle.DefaultBattleMap = AddBackdrop(field, "默认战斗地图", "battle");
    for (const auto& [map, picture] : kBackdrops)
        battle.BattleMapList.emplace_back(AddBackdrop(field, Format("{0}战斗地图", map), picture));

    if (IsPortrait()) {
        // The enemy is up and to the right.
        battle.leftAngle = 225;
        battle.rightAngle = 45;
    } else {
        AddCamera(scene);
    }
}

}  // namespace vesk
