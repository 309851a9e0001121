/*
 * Walks the hero round a pond by tap, stick and key, takes it through teleporters, sets other
 * avatars walking beside it, and finally changes maps a hundred times to look for leftovers. Each
 * test begins with the hero and the NPCs drawn on Luoyang, which the fixture's constructor waits
 * for. Outcomes are read from two sides: the client's own state, such as positions and avatar
 * bodies, and the requests that the sandbox has recorded. StandAt empties that record, so later
 * checks in the same test see just what followed it.
 */
#include <gmock/gmock.h>

#include "client/world/avatars/mmo_item_binder.h"
#include "client/world/avatars/mmo_manager.h"
#include "client/world/hero/hero_manager.h"
#include "client/world/map/map_manager.h"
#include "client/world/map/vector_converter.h"
#include "engine/paths/path_grid.h"
#include "engine/physics/colliders.h"
#include "engine/scene/scene.h"
#include "tests/support/journey/journey.h"
#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

constexpr uint8_t kLuoyang = 18, kTaoyuan = 1, kHulao = 2;
/// Open ground round Luoyang's pond.
constexpr Vec2 kEastOfPond{59, 27}, kWestOfPond{33, 27}, kSouthOfPond{41, 17}, kNorthOfPond{45, 36};

class Walking : public Journey {
protected:
    Walking() {
        sandbox.Call("empty-streets");
        EnterWorld();
        AwaitHeroOn(kLuoyang);
    }

    // Throws while the hero has no position, so call it once AwaitHeroOn has returned.
    static Vec2 Hero() { return OnGround(HeroManager::Position().value()); }
    static bool IsNear(Vec2 a, Vec2 b) { return glm::distance(a, b) < 0.3f; }
    // Null both for an avatar that isn't there and for one that has no body yet, which lets the
    // tests wait on it for arrivals and departures alike.
    static MmoItemBinder* BodyOf(ObjectId id) {
        const auto avatar = MmoManager::Instance->Find(id);
        return avatar ? avatar->MyBinder.Get() : nullptr;
    }

    /// …with every NPC of that map in place.
    void AwaitHeroOn(uint8_t map_id) {
        // The list must be longer than this count, to leave room for the hero: with 10 NPCs on the
        // map, at least 11 avatars are needed, each with its model loaded.
        const size_t npcs =
            MetaTable<NpcObject>::Where([&](const NpcObject& npc) { return npc.Map->Id == map_id; }).size();
        Await(Format("the hero and the NPCs of map {0}", map_id), [&] {
            const auto& avatars = MmoManager::Instance->MmoViewModelList;
            return MapManager::Meta() && MapManager::Meta()->Id == map_id && avatars.size() > npcs &&
                   std::ranges::all_of(avatars,
                                       [](const auto& one) { return one->MyBinder && one->MyBinder->ModelBox->Model; });
        });
    }
    // Moves the hero within the current map by a transport. The record is cleared first so that
    // the map-loaded request awaited here belongs to this transport and not to an earlier one.
    void StandAt(Vec2 place) {
        sandbox.ClearRequests();
        sandbox.Call("transport", {{1, MapManager::Meta()->Id}, {2, Vector{place.x, place.y}}});
        AwaitRequest(OperationEventCode::地图加载完成);
        Frames();
    }
    // Ground coordinates are x and z of the world, so the place's y goes in as z, at height 0. The
    // place has to be in the camera's view for the tap to land on it.
    void TapGround(Vec2 place) { TapAt(Camera::Main()->Project({place.x, 0, place.y})); }
    /// Fails if the hero sets a foot on closed ground meanwhile.
    void WalkUntil(std::string_view what, const std::function<bool()>& done) {
        // The ground is checked each time the condition is polled, so a shortcut through the pond
        // fails even when the hero gets to the right place.
        Await(what, [&] {
            EXPECT_TRUE(PathGrid::Active().IsWalkable(Hero())) << Hero().x << "," << Hero().y;
            return done();
        });
    }
    /// A report leaves out the last step, if that is short.
    void AwaitReportOfWhereItStands() {
        Await("a report of where the hero stands", [&] {
            const auto reports = sandbox.Requests(OperationCode::MapUpdatePosition);
            return !reports.empty() && Vector::Distance(reports.back().Read<Vector>(1), {Hero().x, Hero().y}) <= 1;
        });
    }
    /// On the ground, or with the map open on the ring's name.
    void TakeTeleporterTo(const std::string& name, bool by_the_map = false) {
        // The current map must have a ring to this name. The lists of names therefore form a chain
        // that starts at Luoyang, and reordering them can break it.
        const auto row = MetaTable<TeleporterObject>::First(
            [&](const TeleporterObject& one) { return one.From == MapManager::Meta()->Name && one.Target == name; });
        // The hero is put 8 units from the ring, towards the middle of the map: on a map 100 wide,
        // a ring at x 20 gives 28 and one at 80 gives 72.
        const Vec2 ring(row->TeleportPosition.X, row->TeleportPosition.Y);
        // From a place at which the ring is clear of the controls.
        StandAt(ring + Vec2(ring.x < MapManager::Meta()->Size.X / 2 ? 8 : -8, 0));
        if (by_the_map) {
            // It stays open, and shows each map that the hero reaches.
            if (!Sees("点击地图或人名")) Tap("minimap");
            Tap("至" + name);
            Picture(Format("world_map_teleporter_{0}", row->Id));
        } else {
            Picture(Format("world_teleporter_{0}", row->Id));
            TapGround(ring);
        }
        AwaitHeroOn(MetaTable<MapObject>::ByName(name)->Id);
        EXPECT_TRUE(IsNear(Hero(), {row->BornPosition.X, row->BornPosition.Y}));
        // Compares the whole record since StandAt, so a ring that triggers twice fails as well.
        EXPECT_EQ(sandbox.Requests(OperationCode::TriggerTeleport), std::vector{ParameterTable({{1, row->Id}})});
    }
};
VESK_IN_BOTH_ORIENTATIONS(Walking);

TEST_P(Walking, ATapLeadsRoundThePond) {
    Picture("world");
    StandAt(kSouthOfPond);
    // The midpoint, (43, 26.5), has to be closed; otherwise a straight walk would do and the test
    // would show no detour.
    ASSERT_FALSE(PathGrid::Active().IsWalkable((kSouthOfPond + kNorthOfPond) / 2.0f));
    TapGround(kNorthOfPond);
    Picture("world_tap");
    const auto goal = AwaitRequest(OperationCode::SetDestination).Read<Vector>(1);
    EXPECT_TRUE(IsNear({goal.X, goal.Y}, kNorthOfPond));
    WalkUntil("the far bank", [] { return IsNear(Hero(), kNorthOfPond); });
    AwaitReportOfWhereItStands();
}

TEST_P(Walking, TheStickAndTheKeysLeadRoundThePond) {
    StandAt(kEastOfPond);
    Drag("stick", {-70, 22});
    Picture("world_stick");
    // From x 59 the hero has to get below 36, which is past the pond.
    WalkUntil("the far side of the pond", [] { return Hero().x < kWestOfPond.x + 3; });
    Release();
    Pass(0.5f);
    const Vec2 halt = Hero();
    AwaitReportOfWhereItStands();
    // Exact on purpose: neither the report nor the server's handling of it may nudge a hero that
    // has halted.
    EXPECT_EQ(Hero(), halt);

    Hold(Key::W, true);
    WalkUntil("a step to the north", [&] { return Hero().y > halt.y + 2; });
    Hold(Key::W, false);
    // Covers the stick and the key together, as nothing has cleared the record since StandAt.
    EXPECT_FALSE(sandbox.Received(OperationCode::SetDestination));
}

TEST_P(Walking, TeleportersLeadThereAndBack) {
    for (const char* name : {"桃源村", "洛阳", "虎牢关", "洛阳"}) {
        TakeTeleporterTo(name);
        See(name);
    }
}

TEST_P(Walking, TeleportersLeadThereAndBackWithTheMapOpen) {
    for (const char* name : {"桃源村", "洛阳", "虎牢关", "洛阳"}) {
        TakeTeleporterTo(name, /*by_the_map=*/true);
        See(name);
    }
}

TEST_P(Walking, AnotherPlayerComesWalksTalksAndLeaves) {
    const ObjectId id = sandbox.Find(Sandbox::kFriendCharacter).id;
    {
        // The inner scope ends this client's life, and the last wait of the test relies on that to
        // see its avatar go.
        BareClient other(sandbox, "friend");
        other.Await(SubEventCode::加载地图);
        other.Send(OperationEventCode::地图加载完成);
        Await("the other player", [&] { return BodyOf(id) != nullptr; });

        const Vec2 there = Hero() + Vec2(8, -2);
        other.Send(OperationCode::SetDestination, {{1, Vector{there.x, there.y}}});
        // Seen walking before it is seen there, so an avatar that merely jumped to the goal would
        // not pass.
        Await("the other to set out", [&] { return BodyOf(id)->MmoPath->IsWalking; });
        Await("the other to arrive", [&] { return IsNear(OnGround(BodyOf(id)->Object().Position()), there); });
        sandbox.Push(SubEventCode::Mmo_普通喊话, {{1, id}, {2, "少侠留步！可愿与我同去虎牢关，会一会那吕布？"}});
        Await("the other's words", [&] { return BodyOf(id)->MessageText != nullptr; });
        Picture("world_other_player");

        TapGround(Hero() + Vec2(-6, 0));
        const auto goal = AwaitRequest(OperationCode::SetDestination).Read<Vector>(1);
        ParameterTable move;
        // Moves of other avatars may be queued ahead, so they are skipped until the one whose
        // goal, under key 2, is the hero's.
        do move = other.Await(SubEventCode::Mmo_实例_移动);
        while (move.Read<Vector>(2) != goal);
        EXPECT_EQ(move.Read<ObjectId>(1), *HeroManager::Id);
    }
    Await("the other to leave", [&] { return !BodyOf(id); });
}

TEST_P(Walking, ATeamWalksInALineWithItsMarks) {
    // The id depends on the number alone, 3 giving 9003, so the wait below can find the last
    // member with an empty name.
    const auto unit = [](int16_t number, const char* name) {
        return MmoClientItem{.Id = ObjectId::FromNumber(9000 + number), .Name = name, .ModelTypeId = number};
    };
    MmoClientItem leader = unit(1, "燕云十八骑"), fighter = unit(4, "小乔");
    leader.IsTeamLeader = fighter.IsInBattle = true;
    leader.Title = "威震华夏";
    leader.Stage = 2;
    const Vector here{Hero().x, Hero().y};
    sandbox.Push(SubEventCode::Mmo_实例_添加, {{1, fighter}, {2, List{}}, {3, kLuoyang}, {4, here + Vector{-7, 1}}});
    sandbox.Push(SubEventCode::Mmo_实例_添加,
                 {{1, leader}, {2, List{unit(2, "阿九"), unit(3, "白衣")}}, {3, kLuoyang}, {4, here + Vector{-8, -3}}});
    // Only the leader is told to move. The last member starts behind with the team and must pass x
    // + 3, which it can do only by following.
    sandbox.Push(SubEventCode::Mmo_实例_移动, {{1, leader.Id}, {2, here + Vector{14, -3}}});
    Await("the last of the team to pass", [&] {
        const MmoItemBinder* last = BodyOf(unit(3, "").Id);
        return last && last->Object().Position().x > here.X + 3;
    });
    Picture("world_team");
}

using LongWalk = Walking;
VESK_IN_LANDSCAPE(LongWalk);

TEST_P(LongWalk, AHundredMapChangesLeaveNothingBehind) {
    // The pause lets a map change finish its work before anything is counted.
    const auto census = [&] {
        Pass(0.5f);
        return std::array{Scene::ObjectCount(), Scene::ComponentCount(), Drawable::Enabled().size()};
    };
    const auto go_to = [&](uint8_t map_id) {
        sandbox.Call("transport", {{1, map_id}});
        AwaitHeroOn(map_id);
    };
    const auto before = census();
    // A weak pointer, so that the test itself doesn't keep the view model alive.
    const std::weak_ptr<MmoItemViewModel> first_npc = MmoManager::Instance->MmoViewModelList.Snapshot().back();
    // Even steps go to Taoyuan and odd ones to Hulao, so no step asks for the map the hero is
    // already on, where AwaitHeroOn could return before anything changed. The hundredth change
    // leads back to Luoyang, where the first census was taken.
    for (int change = 0; change < 99; ++change) go_to(change % 2 ? kHulao : kTaoyuan);
    go_to(kLuoyang);
    EXPECT_EQ(census(), before);
    EXPECT_TRUE(first_npc.expired());
}

}  // namespace
}  // namespace vesk::test
