/*
 * Drives the hero with server pushes and fed taps, keys and stick positions, lets frames pass, and
 * then compares the requests sent, the places of units and the state of their figures. Most tests
 * begin with Enter, which puts the hero under the player's control at (50, 50) unless told
 * otherwise. Sent hands over the requests gathered since it was last read, so a test that compares
 * twice sees the second batch alone. Plane coordinates are written (x, z), and height is the
 * middle number of a Vec3.
 */
#include "client/net/session_news.h"
#include "client/world/hero/player_input.h"
#include "client/world/map/static_npc.h"
#include "engine/platform/input.h"
#include "tests/client/world/world_test.h"

namespace vesk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Adds to the world fixture a tap aimed at a world point and builders for the two requests that a
// walk usually causes, so expectations can be written as values.
class Hero : public WorldTest {
protected:
    // The point is projected with the main camera as it stands before the step, so the camera must
    // have settled first. The step then lets the game handle the tap; a test needs no further
    // frame before it reads the request.
    void TapAt(Vec3 point) {
        Input::FeedTap(Camera::Main()->Project(point));
        Step();
    }
    static OperationRequest Walk(Vector to) { return Request(OperationCode::SetDestination, {{1, to}}); }
    static OperationRequest Reached(int number) { return Request(OperationEventCode::抵达目标, {{1, IdOf(number)}}); }

    Owner listener;
};

TEST_F(Hero, ComesWithItsPushAndReportsReadyOnceAWorldLoad) {
    LoadMap(kTown, {50, 50});
    EXPECT_FALSE(HeroManager::HasMoveControl());
    // Drops what loading the map sent, so that the comparison below sees requests caused by the
    // hero's arrival.
    server.Take();
    // The second, identical push must not report ready again: two pushes, one request.
    for (int push = 0; push < 2; ++push) {
        server.Push(SubEventCode::Mmo_设置主控, Batch(Unit(kHero), {48, 52}));
        StepSeconds(1);
    }
    EXPECT_EQ(Sent(), Requests{Request(OperationEventCode::客户端就绪)});
    EXPECT_TRUE(HeroManager::HasMoveControl());
    EXPECT_THAT(PlaceOf(kHero), IsAt(48, 52));
    // The picture is 1280 wide, so 640 means that the camera is centred on the hero.
    EXPECT_NEAR(Camera::Main()->Project(PlaceOf(kHero)).x, 640, 0.1);

    // A reset removes the units and takes control away. The next push then counts as a first one
    // again: ready is reported once more, and the camera has to find the hero at its new place, x
    // 60.
    Messages::Send(WorldResetMessage());
    EXPECT_EQ(Names(), "");
    EXPECT_FALSE(HeroManager::HasMoveControl());
    server.Push(SubEventCode::Mmo_设置主控, Batch(Unit(kHero), {60, 52}));
    StepSeconds(1);
    EXPECT_EQ(Sent(), Requests{Request(OperationEventCode::客户端就绪)});
    EXPECT_NEAR(Camera::Main()->Project(PlaceOf(kHero)).x, 640, 0.1);
}

TEST_F(Hero, ACameraThatCannotBeSetUpUnsticksTheGame) {
    Load<视图_系统设置>();
    // Setting up the camera for the arriving hero now fails. The failure has to end in one logged
    // error and one request to the server, not in a crash or a repeat.
    HeroManager::Instance->CameraController = nullptr;
    server.Push(SubEventCode::Mmo_设置主控, Batch(Unit(kHero), {50, 50}));
    Step();
    EXPECT_EQ(log.TakeErrors("SetupCamera出现严重错误:"), 1u);
    EXPECT_EQ(Sent(), Requests{Request(OperationEventCode::系统_解决卡机)});
}

TEST_F(Hero, ARefusedPushKeepsTheOldHeroAndAnotherControllerTakesItsTaps) {
    Enter();
    // This table has keys 1, 4 and 5 and lacks 2 and 3. It is refused as a whole: neither the
    // place (9, 9) nor the controller 5 is taken over, even after three frames.
    server.Push(SubEventCode::Mmo_设置主控, {{1, Unit(kHero)}, {4, Vector{9, 9}}, {5, IdOf(5)}});
    Step(3);
    EXPECT_TRUE(HeroManager::HasMoveControl());
    EXPECT_THAT(*HeroManager::Position(), IsAt(50, 50));

    ParameterTable led = Batch(Unit(kHero), {50, 50});
    // The same key 5 in a complete push does hand control to unit 5, so the tap that follows sends
    // no walk.
    led.Set(5, IdOf(5));
    server.Push(SubEventCode::Mmo_设置主控, led);
    TapAt({55, 0, 50});
    EXPECT_THAT(Sent(), IsEmpty());

    StartBattle();
    // A push without key 5 returns control to the player. Arriving in a battle, it changes control
    // but not the place, which is why (50, 50) is still expected rather than (9, 9).
    server.Push(SubEventCode::Mmo_设置主控, Batch(Unit(kHero), {9, 9}));
    EndBattle();
    EXPECT_TRUE(HeroManager::HasMoveControl()) << "control that is given back during a battle holds after it";
    EXPECT_THAT(*HeroManager::Position(), IsAt(50, 50));
}

TEST_F(Hero, ATapWalksToTheGroundUnderItInBothOrientations) {
    Enter();
    // The legs are chained: each starts where the previous one ended, so the five seconds must
    // cover the longest, about 44 units from (60, 22) to (62, 66).
    for (const auto& [orientation, x, z] : {std::tuple{Orientation::Landscape, 70.0f, 60.0f},
                                            {Orientation::Portrait, 60.0f, 22.0f},
                                            {Orientation::Portrait, 62.0f, 66.0f}}) {
        device.orientation = orientation;
        // A frame passes between turning the device and TapAt, because the tap is projected at
        // once and must use the picture of the new orientation.
        Step();
        TapAt({x, 0, z});
        const Requests sent = Sent();
        ASSERT_EQ(sent.size(), 1u);
        // The point went to the screen and back to the ground, so it is compared with a tolerance
        // and not for equality.
        EXPECT_LT(Vector::Distance(sent[0].Parameters.Read<Vector>(1), {x, z}), 0.01f);
        Step(2);
        EXPECT_TRUE(ModelOf(kHero).IsWalking);
        StepSeconds(5);
        EXPECT_THAT(PlaceOf(kHero), IsAt(x, z));
        EXPECT_FALSE(ModelOf(kHero).IsWalking);
        EXPECT_THAT(Sent(), IsEmpty());
    }
}

TEST_F(Hero, ATapOnNothingOrInABattleDoesNotWalk) {
    Enter({5, 50});
    // Map coordinates start at 0, so x -3 lies beside the map. Its silence is checked together
    // with that of the battle by the one Sent below.
    TapAt({-3, 0, 50});
    int battle_taps = 0;
    Messages::Listen<BattleTapMessage>(&listener, [&](const auto&) { ++battle_taps; });
    StartBattle();
    // The battle gets the main camera, the one TapAt projects with. The tap must reach the battle
    // as a single message, while neither it nor the held key may move the hero.
    BattleState::BattleCamera = Camera::Main();
    TapAt({10, 0, 50});
    Input::FeedKey(Key::D, true);
    StepSeconds(1);
    EXPECT_EQ(battle_taps, 1);
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_THAT(PlaceOf(kHero), IsAt(5, 50));
}

TEST_F(Hero, ATapOnAUnitActsByItsKind) {
    using enum MmoTypeCode;
    // The lists leave out the walk, which is counted separately. An Npc or Monster is walked to
    // and then reported as reached, a Character is asked about on the spot, and the remaining
    // kinds just cause a walk.
    const std::pair<MmoTypeCode, Requests> cases[] = {
        {Npc, {Reached(2)}},
        {Monster, {Reached(2)}},
        {Character, {Request(OperationEventCode::玩家详情, {{1, IdOf(2)}})}},
        {Animal, {}},
        {Mirror, {}},
        {System, {}}};
    for (const auto& [kind, expected] : cases) {
        SCOPED_TRACE(EnumName(kind));
        Enter();
        Add(Unit(2, kind), {60, 50});
        // Height 4 aims at the unit's body instead of the ground at its feet.
        TapAt({60, 4, 50});
        StepSeconds(2);
        Requests sent = Sent();
        // Removes the walk requests and checks their number in one go, so what stays can be
        // compared with the expected list.
        EXPECT_EQ(std::erase_if(sent, [](const auto& one) { return one.Code == OperationCode::SetDestination; }),
                  kind == Character ? 0u : 1u);
        EXPECT_EQ(sent, expected);
        // The hero stops short of the unit, between 2.4 and 3.2 away, instead of walking into it.
        if (kind == Npc) EXPECT_NEAR(glm::distance(PlaceOf(kHero), PlaceOf(2)), 2.8, 0.4);
        // The next round adds unit 2 again with another kind, so this one has to go first.
        server.Push(SubEventCode::Mmo_实例_删除, {{1, IdOf(2)}});
    }
}

TEST_F(Hero, APlayerAtTheFarEdgeCanBeTappedAgainstTheVoid) {
    Enter({50, 98});
    Add(Unit(2), {60, 99});
    // The unit stands one short of the edge at z 100 and is hit 4 above the ground, so the ray has
    // no map behind it. The unit must be found even though there is no ground point to walk to.
    TapAt({60, 4, 99});
    EXPECT_EQ(Sent(), Requests{Request(OperationEventCode::玩家详情, {{1, IdOf(2)}})});
}

TEST_F(Hero, SeveralUnitsUnderATapAreOfferedOnceEach) {
    Enter();
    Add(Unit(2, MmoTypeCode::Npc), {60, 51});
    Add(Unit(3), {60, 50});
    // Gives unit 3 a second collider in the path of the ray. Two hits on one unit must still yield
    // one entry.
    Body(3).AddChild("Shield").Add<BoxCollider>(Vec3(2), Vec3(0, 3, 0));
    std::vector<ObjectId> offered;
    Messages::Listen<ChooseTargetMessage>(&listener, [&](const auto& message) { offered = message.ids; });
    TapAt({60, 3, 50});
    // Unit 3 at z 50 comes before unit 2 at z 51. Nothing is sent until the player has chosen.
    EXPECT_THAT(offered, ElementsAre(IdOf(3), IdOf(2)));
    EXPECT_THAT(Sent(), IsEmpty());

    HeroManager::Instance->选定目标单位(IdOf(2));
    StepSeconds(2);
    EXPECT_THAT(Sent(), testing::Contains(Reached(2)));
}

TEST_F(Hero, AnNpcOfTheMapsPictureIsReportedBesidesTheWalk) {
    Enter();
    SceneObject& statue = Spawn<StaticNpc>(int16_t{12}).Object();
    // The outline lies in ground coordinates: at z 50 this triangle spans x 57.5 to 62.5, so the
    // tap at x 60 is inside it.
    statue.Add<PolygonCollider2D>(std::vector<Vec2>{{55, 45}, {65, 45}, {60, 55}});
    TapAt({60, 0, 50});
    // The report comes first, and the second request is left open.
    EXPECT_THAT(Sent(), ElementsAre(Request(OperationEventCode::静态NPC_点击, {{1, int16_t{12}}}), testing::_));
}

TEST_F(Hero, ConfirmsTheServersOrderAndReportsReachingItsTargetOnce) {
    Enter();
    int arrivals = 0;
    Messages::Listen<HeroPathReachedEvent>(&listener, [&](const auto&) { ++arrivals; });
    const ParameterTable order{{1, Vector{50, 80}}, {2, IdOf(9)}};
    server.Push(EventCode::SetDestination, order);
    StepSeconds(5);
    // The hero answers the order with the same destination, walks the 30 units and reports the id
    // from key 2.
    EXPECT_EQ(Sent(), (Requests{Walk({50, 80}), Reached(9)}));
    EXPECT_EQ(arrivals, 1);

    server.Push(EventCode::SetDestination, order);
    // No walk precedes the report this time, since the hero stands on the ordered point.
    EXPECT_EQ(Sent(), Requests{Reached(9)}) << "it is there already";
}

TEST_F(Hero, AMinimapNpcIsFoundByItsNameAndMap) {
    Enter();
    MmoClientItem namesake = Unit(2, MmoTypeCode::Npc);
    namesake.Id = IdOf(3);
    // Two maps list an NPC called 客2, with id 3 on the plateau and id 2 in the town, while 客4 is
    // listed under map 77 alone.
    server.Push(SubEventCode::NPC_列表, {{kPlateau, List{namesake}}, {kTown, List{Unit(2)}}, {77, List{Unit(4)}}});
    // The name exists but not for this map, so the click must send nothing. The next one must pick
    // id 2 and not its namesake 3.
    HeroManager::Instance->OnClickMiniMapNpc({.Name = "客4", .Map = town, .Position = {10, 10}});
    HeroManager::Instance->OnClickMiniMapNpc({.Name = "客2", .Map = town, .Position = {60, 50}});
    StepSeconds(2);
    EXPECT_EQ(Sent(), (Requests{Walk({60, 50}), Reached(2)}));
}

TEST_F(Hero, TheStickAndTheKeysSteerItAndDropItsTarget) {
    Enter();
    HeroManager::TargetMmoId = IdOf(9);
    Input::FeedStick("Movement", {0.3f, -0.8f});
    Step();
    // The destination is the hero's place plus the stick: 50 + 0.3 and 50 - 0.8. The stick's
    // second number acts on z.
    EXPECT_THAT(*Avatar(kHero).Destination, IsAt(50.3f, 49.2f));
    Input::FeedStick("Movement", {});

    for (const auto& [key, way] :
         {std::pair{Key::W, Vec2(0, 1)}, {Key::Left, {-1, 0}}, {Key::Down, {0, -1}}, {Key::D, {1, 0}}}) {
        // The pause lets the previous movement die out, so the goal is measured from a standing
        // hero.
        StepSeconds(0.5);
        EXPECT_FALSE(ModelOf(kHero).IsWalking);
        const Vec2 goal = OnGround(PlaceOf(kHero)) + way * MmoPath::kWalkingSpeed;
        Input::FeedKey(key, true);
        // Twenty-five frames have to carry it kWalkingSpeed units, and the walking state is
        // asserted in each of them, because a figure that stops between two frames would flicker.
        for (int frame = 0; frame < 25; ++frame) {
            Step();
            ASSERT_TRUE(ModelOf(kHero).IsWalking);
        }
        Input::FeedKey(key, false);
        EXPECT_THAT(PlaceOf(kHero), IsAt(goal.x, goal.y));
        // A dot product above 0.9 allows the figure to be about 25 degrees off the direction of
        // the key.
        EXPECT_GT(glm::dot(OnGround(ModelOf(kHero).Object().Rotation() * Vec3(0, 0, 1)), way), 0.9f);
    }
    // Steering sends no walk requests, and the target 9 set above is never reported as reached.
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(Hero, StandsStillAgainstAWallAndSlidesAlongItAtASlant) {
    Enter({50, 60});
    Input::FeedStick("Movement", {0, 1});
    StepSeconds(2);
    // The wall ends the walk at z 67.5, and the figure must stop its walking motion although the
    // stick is still pushed.
    EXPECT_THAT(PlaceOf(kHero), IsAt(50, 67.5f));
    EXPECT_FALSE(ModelOf(kHero).IsWalking);

    Input::FeedStick("Movement", {0.5f, 0.85f});
    StepSeconds(2);
    // With some sideways push it gets round the same wall, which stopped it at 67.5, and beyond z
    // 72.
    EXPECT_GT(PlaceOf(kHero).z, 72);
}

TEST_F(Hero, TheStickSlidesItRoundACurvedBankWithoutDithering) {
    std::vector<Vec2> bank;
    // A many-sided ring of radius 8 around (30, 30) stands in for a round bank.
    for (float angle = 0; angle < 6.2f; angle += 0.2f)
        bank.push_back(Vec2(30, 30) + 8.0f * Vec2(std::cos(angle), std::sin(angle)));
    Spawn<PolygonCollider2D>(bank, ColliderRole::Obstacle);
    Enter();
    for (float angle = 0; angle < 6.2f; angle += 0.37f) {
        const Vec2 way(std::cos(angle), std::sin(angle));
        // Starts 12 before the centre and 4 to the side, so the bank is in the way but has a
        // shorter way round. For heading 0 that is (18, 26), and progress of more than 20 means x
        // beyond 38, the far side of the bank.
        const Vec2 start = Vec2(30, 30) - 12.0f * way + 4.0f * Vec2(way.y, -way.x);
        HeroManager::TeleportMain({start.x, 0, start.y});
        Input::FeedStick("Movement", way);
        const Puppet& figure = *ModelOf(kHero).Object().Get<Puppet>();
        int turns = 0;
        for (int frame = 0; frame < 70; ++frame) {
            const bool faced_left = figure.FacesLeft({1, 0, 0});
            Step();
            // Frame 0 is left out, since the figure may still turn there from the heading of the
            // previous round.
            turns += frame > 0 && figure.FacesLeft({1, 0, 0}) != faced_left;
        }
        EXPECT_GT(glm::dot(OnGround(PlaceOf(kHero)) - start, way), 20) << "heading " << angle;
        EXPECT_LE(turns, 2) << "heading " << angle;
    }
}

TEST_F(Hero, ReportsMovesOfMoreThanOneUnitAndEveryNewCell) {
    Enter({2, 50});
    std::vector<float> cells;
    HeroManager::OnHeroPositionChanged.Listen(&listener, [&](Vector cell) { cells.push_back(cell.X); });
    // From x 2 these are moves of 0.5, 1.0 and 1.5. Just the last exceeds one unit, hence a single
    // position request, while the cells change twice, to 3 and 4.
    for (const float x : {2.5f, 3.0f, 3.5f}) {
        HeroManager::TeleportMain({x, 0, 50});
        StepSeconds(1.1);
    }
    EXPECT_THAT(cells, ElementsAre(3, 4));
    // Reads the server directly: long walks in other tests leave no position request in Sent.
    EXPECT_EQ(server.Take(),
              Requests{Request(OperationCode::MapUpdatePosition, {{1, Vector{3.5f, 50}}, {2, ObjectId::Empty}})});
    EXPECT_FALSE(server.last_options.reliable);
    EXPECT_EQ(server.last_options.channel, 10);
}

TEST_F(Hero, ATeleportToTheLastPointTakesEffectAndEndsTheWalk) {
    Enter();
    TapAt({70, 0, 50});
    StepSeconds(0.5);
    // The hero was placed on this very point by Enter, so a teleport that ignored an unchanged
    // value would let the walk to x 70 go on.
    HeroManager::TeleportMain({50, 0, 50});
    StepSeconds(1);
    EXPECT_THAT(PlaceOf(kHero), IsAt(50, 50));
}

TEST_F(Hero, TheServerPlacesItAndOthersOnlyOnTheMap) {
    Enter();
    const struct {
        Vector to;
        float x, z;
    } cases[] = {
        {{30, 70}, 30, 70},       {{1e30f, 1e30f}, 100, 100}, {{-1e30f, 40}, 0, 40},
        {{60, -INFINITY}, 60, 0}, {{NAN, 60}, 0, 60},
    };
    for (const auto& [to, x, z] : cases) {
        server.Push(SubEventCode::Mmo_设置主控, Batch(Unit(kHero), to));
        Add(Unit(2), to);
        StepSeconds(0.5);
        EXPECT_THAT(PlaceOf(kHero), IsAt(x, z)) << to;
        EXPECT_THAT(PlaceOf(2), IsAt(x, z)) << to;
    }
    server.Take();
    server.Push(EventCode::SetDestination, {{1, Vector{1e30f, 30}}});
    server.Push(SubEventCode::Mmo_实例_移动, {{1, IdOf(2)}, {2, Vector{-1e30f, 30}}});
    StepSeconds(8);
    // The confirmed destination is the clamped one, not the one the server sent.
    EXPECT_EQ(Sent(), Requests{Walk({100, 30})});
    EXPECT_NEAR(glm::distance(OnGround(PlaceOf(2)), Vec2(0, 30)), 0, 0.6) << "the width of a body from the edge";

    LoadMap(kPlateau, {-1e30f, 1e30f});
    EXPECT_THAT(PlaceOf(kHero), IsAt(0, 100));
}

TEST_F(Hero, ItsPartyHidesDuringABattleAndWalksOnAfterIt) {
    Enter({50, 50}, {Unit(2, MmoTypeCode::Animal)});
    StartBattle();
    // Both the figures and the texts above them have to vanish, for the hero and its animal alike.
    for (const int number : {kHero, 2}) {
        EXPECT_FALSE(IsDrawn(number));
        EXPECT_THAT(TextsOn(Body(number)), IsEmpty());
    }
    EndBattle();
    TapAt({60, 0, 50});
    StepSeconds(2);
    EXPECT_THAT(PlaceOf(kHero), IsAt(60, 50));
    EXPECT_TRUE(IsDrawn(kHero) && IsDrawn(2));
    EXPECT_THAT(TextsOn(Body(2)), ElementsAre("客2"));
}

TEST_F(Hero, OfSkinsInOneFrameOnlyTheLastKnownOneIsWorn) {
    Enter();
    // All four arrive before a frame passes. Model 99 is unknown and skipped, so the last 2 wins,
    // and the skins before it must not leave a second figure on the body.
    for (const int16_t model : {2, 1, 2, 99}) server.Push(SubEventCode::角色_皮肤更换成功, {{1, model}});
    Step(3);
    EXPECT_EQ(Body(kHero).GetAllBelow<CharacterModel>().size(), 1u);
    EXPECT_EQ(ModelOf(kHero).Object().Name, kZhangFei);
}

TEST_F(Hero, TheCameraStopsAtTheMapsEdge) {
    Enter({1, 15});
    // Screen corner (0, 0) is the bottom left. With the hero at x 1 the view is held back, so that
    // this corner shows the map's own corner.
    EXPECT_THAT(*Camera::Main()->RayThrough({0, 0}).HitLevel(), IsAt(0, 0));
    HeroManager::TeleportMain({99, 0, 80});
    Step();
    EXPECT_THAT(*Camera::Main()->RayThrough({1280, 720}).HitLevel(), IsAt(100, 100));
    // At the south edge too, though the controls lie nearer the hero there: below the map is only backdrop.
    HeroManager::TeleportMain({50, 0, 1});
    Step();
    EXPECT_NEAR(Camera::Main()->RayThrough({640, 0}).HitLevel()->z, 0, 0.11);
}

}  // namespace
}  // namespace vesk::test
