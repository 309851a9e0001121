/*
 * Sets up the scene that world tests run in and gives them short ways to drive and read it. The
 * constructor registers screens, maps and figures and fills the tables. Helpers such as `LoadMap`,
 * `Enter` and `Add` then push server events and step the engine so that these are handled. Other
 * helpers look avatars up in `MmoManager` by the same small numbers that `Unit` turns into ids.
 * Requests pile up on `server` until they are taken, so `Enter` drains them and `Sent` reads what
 * a test itself caused.
 */
#pragma once

#include "client/startup/system/settings.h"
#include "client/ui/figures/model_templates.h"
#include "client/world/avatars/mmo_item_binder.h"
#include "client/world/avatars/mmo_manager.h"
#include "client/world/hero/hero_manager.h"
#include "client/world/map/map_manager.h"
#include "client/world/register.h"
#include "engine/assets/assets.h"
#include "engine/physics/colliders.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {

// Compares x and z only, so a test need not know the height of the ground. Against (50, 50), a
// place at (50.1, 50) matches and one at (50.2, 50) does not.
MATCHER_P2(IsAt, x, z, "") {
    *result_listener << "at " << arg.x << ", " << arg.z;
    return glm::distance(OnGround(arg), Vec2(x, z)) < 0.11f;
}

/// The world scene with two small maps: a town with a hall in it, and a plateau 2 high. A teleporter leads from the
/// town to the plateau.
class WorldTest : public ScreenTest {
protected:
    static constexpr uint8_t kTown = 18, kPlateau = 2;
    static constexpr int kHero = 1;
    static constexpr char kGuanYu[] = "武将系列/关羽.prefab", kZhangFei[] = "武将系列/张飞.prefab";

    // The base gets static functions because it runs them, if at all during construction, before
    // any member here exists. The rows `town` and `plateau` are member initialisers, so they are
    // in `tables` before this body starts.
    WorldTest() : ScreenTest({RegisterSettings, RegisterMaps, RegisterWorld}) {
        OpenPackedAssets();
        RegisterFigures();
        GameManager::AddressKeyList = Assets::AllKeys();
        HeroManager::Id = IdOf(kHero);
        tables.Add(ModelObject{.Id = 1, .Name = "关羽", .ModelPrefab = kGuanYu});
        tables.Add(ModelObject{.Id = 2, .Name = "张飞", .ModelPrefab = kZhangFei});
        tables.Add(TeleporterObject{.Id = 7, .From = "城", .Target = "原", .TeleportPosition = {90, 50}});
        // Comes last, so that a test starts with no requests left from the setup.
        server.Take();
    }

    static ObjectId IdOf(int number) { return ObjectId::FromNumber(number); }
    // Each unit gets model type 1, the row added with `kGuanYu`; a test that wants the other
    // figure sets `ModelTypeId` to 2.
    static MmoClientItem Unit(int number, MmoTypeCode type = MmoTypeCode::Character) {
        return {.Id = IdOf(number), .MmoType = type, .Name = Format("客{0}", number), .ModelTypeId = 1};
    }
    // The map under key 3 is the town whatever map was loaded last.
    static ParameterTable Batch(const MmoClientItem& leader, Vector position,
                                const std::vector<MmoClientItem>& members = {}) {
        return {{1, leader}, {2, List(members.begin(), members.end())}, {3, kTown}, {4, position}};
    }

    void LoadMap(uint8_t id, Vector position) {
        server.Push(SubEventCode::加载地图, {{1, id}, {2, position}});
        Step(3);
    }
    /// Stands the hero in the town, and lets its first requests pass.
    void Enter(Vector position = {50, 50}, const std::vector<MmoClientItem>& followers = {}) {
        // The map is loaded and stepped first, so the hero's event arrives with the town in place.
        LoadMap(kTown, position);
        server.Push(SubEventCode::Mmo_设置主控, Batch(Unit(kHero), position, followers));
        StepSeconds(1.1);
        server.Take();
    }
    void Add(const MmoClientItem& leader, Vector position, const std::vector<MmoClientItem>& members = {}) {
        server.Push(SubEventCode::Mmo_实例_添加, Batch(leader, position, members));
        Step(3);
    }
    static void StartBattle() {
        // The flag changes after the message in both helpers, so a handler that runs inside
        // `Trigger` still reads the old value.
        BattleStartMessage::Trigger();
        BattleState::IsBattleActive = true;
    }
    static void EndBattle() {
        BattleEndMessage::Trigger();
        BattleState::IsBattleActive = false;
    }

    // The number must belong to an avatar that is present, since the result is dereferenced at
    // once. The helpers below share this condition.
    static MmoItemViewModel& Avatar(int number) { return *Handle(MmoManager::Instance->Find(IdOf(number)).get()); }
    static SceneObject& Body(int number) { return Avatar(number).MyBinder->Object(); }
    static Vec3 PlaceOf(int number) { return Body(number).Position(); }
    static CharacterModel& ModelOf(int number) { return *Avatar(number).MyBinder->ModelBox->Model; }
    static bool IsDrawn(int number) { return ModelOf(number).Object().Get<Puppet>()->IsEnabled(); }
    static std::vector<std::string> TextsOn(const SceneObject& object) {
        std::vector<std::string> texts;
        for (const TextLabel* label : object.GetAllBelow<TextLabel>()) {
            if (label->IsEnabled() && !label->Text.empty()) texts.push_back(label->Text);
        }
        return texts;
    }
    // Joins the names in list order with no separator, so one string comparison covers order,
    // count and duplicates.
    static std::string Names() {
        std::string names;
        for (const auto& avatar : MmoManager::Instance->MmoViewModelList) names += avatar->MmoName;
        return names;
    }
    /// The requests since the last call, without the position reports.
    Requests Sent() {
        // Taking empties the server's list, so a second call returns only what was sent in
        // between.
        Requests requests = server.Take();
        std::erase_if(requests, [](const auto& one) { return one.Code == OperationCode::MapUpdatePosition; });
        return requests;
    }

    MetaRow<MapObject> town = tables.Add(
        MapObject{.Id = kTown, .Name = "城", .Size = {100, 100}, .Prefab = "Town", .BG1 = "城曲", .BG2 = "战曲"});
    MetaRow<MapObject> plateau =
        tables.Add(MapObject{.Id = kPlateau, .Name = "原", .Size = {100, 100}, .Prefab = "Plateau", .BG1 = "原曲"});

private:
    static void AddGround(SceneObject& map, float height) {
        map.Layer = Layers::kGround;
        // The box is 1 thick and its centre lies half of that below `height`: for 2 the centre is
        // at 1.5 and the top at 2. It spans 0 to 100 both ways, the size given in the map rows.
        map.Add<BoxCollider>(Vec3(100, 1, 100), Vec3(50, height - 0.5f, 50));
    }
    static void RegisterSettings() { Screens::Add<视图_系统设置>({}); }
    static void RegisterMaps() {
        MapManager::AddMap("Town", [](SceneObject& map) {
            // The hall covers x from 45 to 55 and z from 68 to 72, clear of the default entry
            // point (50, 50).
            map.AddChild("Hall").Add<BoxCollider>(Vec3(10, 1, 4), Vec3(50, 0, 70), ColliderRole::Obstacle);
            AddGround(map, 0);
        });
        MapManager::AddMap("Plateau", [](SceneObject& map) { AddGround(map, 2); });
    }
};

}  // namespace vesk::test
