/*
 * Provides the shared ground for HUD tests: a world with a town and a village in its tables, and
 * helpers that load a map, bring the hero and move it, all by pushes or teleports. Arrive must
 * come before anything that needs a hero.
 */
#pragma once

#include "client/world/hero/hero_manager.h"
#include "client/world/hud/register.h"
#include "client/world/register.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {

/// The world's scene with two bare maps. `Arrive` brings the hero.
class HudTest : public ScreenTest {
protected:
    static constexpr int16_t kModel = 7;
    static inline const ObjectId kHero = ObjectId::FromNumber(1);

    HudTest() : ScreenTest({RegisterWorld, RegisterHud}) {
        log.AllowErrors(".prefab failed");  // the avatars have no figures here
        // The first frame lets the views send what they ask for at start. Those requests are kept
        // apart, so later reads of the server begin empty.
        Step();
        opening_requests = server.Take();
    }

    /// Adds the avatar with this number for an id.
    void AddAvatar(uint64_t number, MmoTypeCode type, const std::string& name, SubEventCode code = SubEventCode{200}) {
        const MmoClientItem item{
            .Id = ObjectId::FromNumber(number), .MmoType = type, .Name = name, .ModelTypeId = kModel};
        server.Push(code, {{1, item}, {2, List{}}, {3, uint8_t{18}}, {4, Vector{10, 10}}});
    }

    void LoadMap(uint8_t id) {
        server.Push(SubEventCode{1}, {{1, id}, {2, Vector{10, 10}}});
        Step(5);
    }

    /// At (10, 10) of the town.
    void Arrive() {
        // The identity has to be known before the push, which carries the same id 1.
        HeroIdentity::Id = kHero;
        LoadMap(18);
        AddAvatar(1, MmoTypeCode::Character, "云中客", SubEventCode{205});
        StepSeconds(1.5);
        server.Take();
    }

    void MoveHeroTo(float x, float y) {
        HeroManager::TeleportMain({x, 0, y});
        Step(2);
    }

    // These rows are member initialisers, so they are in the tables before the constructor's body
    // runs its first frame.
    MetaRow<ModelObject> model = tables.Add(ModelObject{.Id = kModel, .Name = "老者", .IconPrefab = "老者像"});
    MetaRow<MapObject> town = tables.Add(MapObject{.Id = 18, .Name = "洛阳", .Size = {40.9f, 30.5f}});
    MetaRow<MapObject> village = tables.Add(MapObject{.Id = 2, .Name = "桃源村", .Size = {300, 20}});
    Requests opening_requests;
};

}  // namespace vesk::test
