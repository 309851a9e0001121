/*
 * Builds a battlefield scene for the battle tests and drives it with the events a server would
 * push. Fighter and Act make the parameter tables for units and actions, Start pushes a battle as
 * code 0, and Play pushes a round as code 13 and steps until something is sent. Tests then read
 * units through BattleManager::Instance and requests through Sent. Reading requests removes them,
 * so what one call returns the next no longer sees.
 */
#pragma once

#include "client/battle/behaviours/skill_effects.h"
#include "client/battle/flow/battle_manager.h"
#include "client/battle/flow/battle_overlay.h"
#include "client/battle/flow/battlefield.h"
#include "client/battle/units/unit_binder.h"
#include "client/ui/figures/model_templates.h"
#include "engine/assets/assets.h"
#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {

inline constexpr BattleUnitId kHero = BattleUnitId::R_F_1, kFoe = BattleUnitId::B_F_1;

inline uint8_t U8(int number) {
    return static_cast<uint8_t>(number);
}

/// A snapshot with 100 of 200 hit points.
inline ParameterTable Fighter(BattleUnitId id, const ParameterTable& changes = {}) {
    // Keys in changes win over these defaults: {5, 400} alone leaves 100 of 400 hit points, a bar
    // of 0.25.
    return ParameterTable{{1, id}, {2, "兵"}, {3, 1}, {4, 100}, {5, 200}, {6, 10}, {7, 40}}.Merge(changes);
}

inline ParameterTable Act(int type, BattleUnitId owner, const ParameterTable& more = {}) {
    return ParameterTable{{0, U8(type)}, {1, owner}}.Merge(more);
}

struct FakeOverlay final : BattleOverlay {
    std::vector<std::string> taps;
    void OnClickTarget(const CombatSeat& seat) override { taps.push_back(seat.name); }
};

/// The field alone, with a stand-in for its overlay.
class BattleTest : public ScreenTest {
protected:
    const Requests kReady{Request(OperationCode::BattleClientReady)};
    const Requests kDone{Request(OperationCode::SetBattleVideoDone)};

    BattleTest() {
        OpenPackedAssets();
        RegisterFigures();
        RegisterSkillEffects();
        GameManager::AddressKeyList = Assets::AllKeys();
        tables.Add(ModelObject{.Id = 1, .Name = "兵", .ModelPrefab = std::string(GameManager::DefaultModelName)});
        tables.Add(ModelObject{.Id = 2, .Name = "无图", .ModelPrefab = "无图.prefab", .RotationFix = 10});
        BuildField(Orientation::Landscape);
    }

    // The orientation is set before the scene is made, so the objects built below find it in
    // place. Replacing the scene drops the old field and its units, so call Start again
    // afterwards.
    void BuildField(Orientation orientation) {
        device.orientation = orientation;
        Scene::Replace("Level3", [](SceneObject& scene) {
            scene.AddChild("Main Camera").Add<Camera>().LookAt({70, 0, 30});
            scene.AddChild("Overlay").Add<FakeOverlay>();
            AddBattlefield(scene);
            Screens::Build(Stage::World, scene);
        });
        Step();
    }

    void Fight(int code, ParameterTable event = {}) {
        server.Push(EventCode::FightChanelEvent, event.Set(0, U8(code)));
    }
    /// A live battle whose models have loaded.
    void Start(List units = {Fighter(kHero), Fighter(kFoe)}, const ParameterTable& more = {}) {
        // The final take drops the ready request and whatever else was sent, so later checks see
        // only what the test itself causes.
        Fight(0, ParameterTable{{3, U8(1)}, {6, std::move(units)}}.Merge(more));
        Step(4);
        server.Take();
    }

    /// What was sent, less the heartbeats.
    Requests Sent() {
        Requests sent = server.Take();
        std::erase_if(sent, [](const auto& request) { return request.Parameters[255] == Value(int16_t{3480}); });
        return sent;
    }

    /// Plays a round to its report, and gives the game time that it took.
    double Play(List records) {
        // Returns game time, not real time. The first request other than a heartbeat ends the wait
        // and must be the single done report. An empty round is not reported, so do not pass an
        // empty list here.
        const double began = Clock::Time();
        Fight(13, {{1, std::move(records)}});
        Requests sent;
        StepUntil([&] { return !(sent = Sent()).empty(); }, 120);
        EXPECT_EQ(sent, kDone);
        return Clock::Time() - began;
    }

    static BattleManager& Battle() { return *BattleManager::Instance; }
    static FakeOverlay& Overlay() { return static_cast<FakeOverlay&>(*BattleOverlay::Instance); }
    static BattleItemViewModel& Unit(BattleUnitId id) { return *Handle(Battle().FindUnit(id).get()); }
    // This is a reference into the scene, so a test can also move a unit by assigning to it.
    static Vec3& PlaceOf(BattleUnitId id) { return Unit(id).Binder->Object().LocalPosition; }
    static std::string ClipOf(BattleUnitId id) { return Unit(id).Model->Player->Current()->Name(); }

    static std::vector<std::string> Texts(const BattleItemViewModel::MessageList& channel) {
        std::vector<std::string> texts;
        for (const auto& item : channel) texts.push_back(item->Message.text);
        return texts;
    }
};

}  // namespace vesk::test
