/*
 * Checks a battle from its start event to its end: what it takes over from the world and gives
 * back, how rounds and replays follow each other, and which events are refused. Tests push events
 * through Fight or Replay, step the game clock, and then read requests, listen for messages or
 * look at the units. A live battle gets its rounds one event at a time, while a replay arrives
 * whole and plays itself through. Code 1 ends a battle, and whatever was still playing must then
 * stop without a report.
 */
#include "client/battle/flow/screen_shake.h"
#include "client/net/session_news.h"
#include "client/ui/notices/toast.h"
#include "client/world/hero/player_input.h"
#include "client/world/map/map_manager.h"
#include "tests/client/battle/battle_test.h"

namespace vesk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct BattleFlow : BattleTest {
    /// Each round lasts half a second and leaves the hero with ten hit points for each round so far.
    void Replay(int rounds) {
        // Snapshots and videos are matched by index. Each round has its own full snapshot, so a
        // round can be shown again without undoing the ones after it.
        List snapshots, videos;
        for (int round = 1; round <= rounds; ++round) {
            snapshots.emplace_back(List{Fighter(kHero), Fighter(kFoe)});
            videos.emplace_back(List{Act(0, kFoe, {{10, U8(5)}}), Act(0, kHero, {{4, 10 * round}})});
        }
        server.Push(SubEventCode::战斗_战斗录像, {{1, snapshots}, {2, videos}, {3, "旧战"}});
    }

    // Follows the path of a real tap: the unit's tap point becomes a ray through the battle
    // camera, and everything the ray hits within 100 units goes into the message. The overlay then
    // records the seat that was chosen, so a seat hidden behind another would show up as a wrong
    // name.
    void Tap(BattleUnitId id) {
        const Ray ray = BattleState::CurrentCamera()->RayThrough(Unit(id).Binder->TapPoint());
        Messages::Send(BattleTapMessage{Physics::RaycastAll(ray, 100)});
    }
};

TEST_F(BattleFlow, ALiveBattleTakesTheScreenReportsOnBothConnectionsAndGivesItBack) {
    ConnectSiege();
    // With 2 under key 3 the foe's unit gets a friendly seat. Key 7 puts the first round inside
    // the start event itself, so it begins at once.
    Fight(0, {{3, U8(2)},
              {6, List{Fighter(kHero), Fighter(kFoe)}},
              {7, List{Act(2, kHero, {{13, kFoe}})}},
              {9, true},
              {11, "切磋"}});
    EXPECT_EQ(Sent(), kReady);
    EXPECT_EQ(Camera::Active(), BattleState::BattleCamera.Get());
    EXPECT_TRUE(Battle().DefaultBattleMap->IsActive());
    EXPECT_EQ(Unit(kFoe).Seat->name, "友方_前排_Order1");
    EXPECT_TRUE(Overlay().SupportContinuousCombat);
    EXPECT_EQ(Overlay().Desc, "切磋");

    // The first round began before any model had loaded.
    Step(2);
    // The blow fails for want of a model, but the round still ends and is reported on both
    // connections. Without that report a failed record would leave the server waiting.
    EXPECT_TRUE(log.Has("近战攻击行为出错:"));
    EXPECT_EQ(Sent(), kDone);
    EXPECT_EQ(siege_server.Take(), kDone);

    Clock::SetTimeScale(3);
    // The end comes right behind a round that lasts a second. The two seconds stepped below would
    // be enough for that round to finish, so an empty list of requests shows that it was dropped.
    Fight(13, {{1, List{Act(0, kHero, {{10, U8(10)}})}}});
    Fight(1);
    StepSeconds(2);
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_EQ(Camera::Active(), Camera::Main());
    EXPECT_FALSE(BattleState::IsBattleActive);
    EXPECT_FALSE(Battle().DefaultBattleMap->IsActive());
    EXPECT_THAT(Scene::Root().GetAllBelow<BattleItemBinder>(), IsEmpty());
}

TEST_F(BattleFlow, RoundEventsBecomeMessagesOnlyDuringABattleAndOnlyWhenWhole) {
    std::vector<std::string> heard;
    Messages::Listen<BattleRoundStageEvent>(&Overlay(), [&](const auto& news) {
        heard.push_back(Format("{0} {1} {2}", news.Round, news.Stage, news.Timer));
    });
    Messages::Listen<BattleInputStageEvent>(&Overlay(),
                                            [&](const auto& news) { heard.push_back(EnumName(news.Stage)); });
    Messages::Listen<BattleVideoEvent>(&Overlay(), [&](const auto& news) {
        heard.push_back(Format("{0} {1}", news.Video.size(), news.ReadOnlyVideo));
    });
    const auto send_all = [&] {
        // Only three of these seven events give a message. The others have an int where an int16_t
        // is due, no stage at all, or text in place of a list, and code 12 gives none.
        Fight(10, {{1, int16_t{3}}, {2, U8(2)}, {3, U8(30)}});
        Fight(10, {{1, 3}, {2, U8(2)}, {3, U8(30)}});
        Fight(11, {{1, U8(2)}});
        Fight(11);
        Fight(12);
        Fight(13, {{1, List{}}, {2, true}});
        Fight(13, {{1, "录像"}});
    };
    // The same events are sent before and after the start, so the silence here is due to the
    // missing battle and not to the events.
    send_all();
    EXPECT_THAT(heard, IsEmpty());
    Start();
    send_all();
    Step(3);
    EXPECT_THAT(heard, ElementsAre("3 指令 30", "Animal", "0 True"));
    EXPECT_EQ(Battle().BattleItemViewModelList.size(), 2u);
    EXPECT_THAT(Sent(), IsEmpty()) << "an empty video is not reported";
}

TEST_F(BattleFlow, AStartOrReplayThatCannotBeReadChangesNothing) {
    const Value units = List{Fighter(kHero)};
    // Each of the six has one fault: no code, a code that is a plain int, no units, or the wrong
    // type under key 3, 7 or 8. They are pushed directly because Fight would fill in a proper
    // code.
    for (const ParameterTable& event : std::vector<ParameterTable>{{{6, units}},
                                                                   {{0, 0}, {6, units}},
                                                                   {{0, U8(0)}, {11, "无人"}},
                                                                   {{0, U8(0)}, {6, units}, {3, 1}},
                                                                   {{0, U8(0)}, {6, units}, {7, "录像"}},
                                                                   {{0, U8(0)}, {6, units}, {8, U8(1)}}})
        server.Push(EventCode::FightChanelEvent, event);
    // A replay with no rounds, and one with two snapshots but a single video, must be refused as
    // well.
    server.Push(SubEventCode::战斗_战斗录像, {{1, List{}}, {2, List{}}, {3, "空"}});
    server.Push(SubEventCode::战斗_战斗录像, {{1, List{units, units}}, {2, List{units}}, {3, "缺"}});
    EXPECT_FALSE(BattleState::IsBattleActive);
    EXPECT_EQ(Overlay().Desc, "");
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(BattleFlow, WatchingAndReplaysAreRefusedDuringABattle) {
    Load<视图_冒泡消息>();
    Start();
    Fight(0, {{6, List{}}, {8, true}, {11, "旁观"}});
    Replay(1);
    EXPECT_THAT(TakeToasts(), ElementsAre("有正在进行中的战斗,无法观战", "有未结束的客户端战斗,无法播放录像"));
    // The description does change with the refused event, but the kind of battle and the two units
    // stay as they were.
    EXPECT_EQ(Overlay().Desc, "旁观");
    EXPECT_EQ(Overlay().ClientBattleType, ClientBattleType::实时战斗);
    EXPECT_EQ(Battle().BattleItemViewModelList.size(), 2u);
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(BattleFlow, AReplayStepsThroughItsRoundsAndLeavesOnce) {
    std::vector<int> rounds;
    Overlay().Round.Listen(&Overlay(), [&](int16_t round) { rounds.push_back(round); });
    Replay(3);
    EXPECT_EQ(Sent(), kReady);
    // The second round has just begun when the step back is asked for, so the rounds heard are 1,
    // 2, then 1 again, and on through 2 and 3.
    StepUntil([&] { return rounds.size() == 2; });
    Battle().播放上一回合();
    StepUntil([] { return !BattleState::IsBattleActive; });
    // The replay has already left by itself after its last round. This late end must not send a
    // second leave request.
    Fight(1);
    EXPECT_THAT(rounds, ElementsAre(1, 2, 1, 2, 3));
    EXPECT_EQ(Sent(), Requests{Request(OperationEventCode::战斗_退出观战)});
}

TEST_F(BattleFlow, AReplayOfEndlessEmptyRoundsDoesNotRecurse) {
    // Empty rounds finish at once. If each started the next from within its own call, 20,000 of
    // them would pile up on the stack, so the count after three steps must stay small.
    const List rounds(20'000, Value(List{}));
    server.Push(SubEventCode::战斗_战斗录像, {{1, rounds}, {2, rounds}});
    Step(3);
    EXPECT_LT(*Overlay().Round, 10);
}

TEST_F(BattleFlow, ALiveStartStopsAReplay) {
    Replay(2);
    Start();
    StepSeconds(2);
    // The two replay rounds would have left 10 and then 20 hit points, so 100 shows that neither
    // touched the live unit. Leaving is announced only for a replay, so the end below sends
    // nothing.
    EXPECT_EQ(Unit(kHero).Hp(), 100);
    Fight(1);
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(BattleFlow, ALiveBattleEndsWithTheSoundOfWhoIsLeftStandingAndAnyEndTellsWhetherItWasDecided) {
    // A battle is decided when one side has no hit points left, whether it is watched or not. The
    // sound needs both: a decided battle, and one that is the player's own.
    struct Case {
        int hero_hp, foe_hp;
        bool watched;
        std::vector<std::string> heard;
        bool decided;
    };
    const Case cases[] = {{100, 0, false, {"音效/胜利"}, true},
                          {0, 100, false, {"音效/失败"}, true},
                          {100, 100, false, {}, false},
                          {100, 0, true, {}, true},
                          {100, 100, true, {}, false}};  // left early
    Owner listener;
    std::vector<bool> ends;
    Messages::Listen<BattleEndMessage>(&listener, [&](const BattleEndMessage& end) { ends.push_back(end.Decided); });
    for (const auto& [hero_hp, foe_hp, watched, heard, decided] : cases) {
        Start({Fighter(kHero, {{4, hero_hp}}), Fighter(kFoe, {{4, foe_hp}})}, {{8, watched}});
        // Starting the battle may have played sounds or sent messages, so both lists are emptied
        // just before the end event.
        sound.played.clear();
        ends.clear();
        Fight(1);
        std::erase_if(sound.played, [](const std::string& key) { return key != "音效/胜利" && key != "音效/失败"; });
        const std::string named = Format("{0} against {1}{2}", hero_hp, foe_hp, watched ? ", watched" : "");
        EXPECT_EQ(sound.played, heard) << named;
        EXPECT_EQ(ends, std::vector<bool>{decided}) << named;
    }
}

TEST_F(BattleFlow, OnlyTheLatestOfTwoRoundsIsPlayedOutAndReported) {
    Start();
    // The second round arrives while the foe's record still has its 0.2 seconds to run. If the
    // first round went on, the hero would drop to 1 hit point.
    Fight(13, {{1, List{Act(0, kFoe, {{10, U8(2)}}), Act(0, kHero, {{4, 1}})}}});
    Play({Act(0, kFoe, {{10, U8(5)}})});
    StepSeconds(1);
    EXPECT_EQ(Unit(kHero).Hp(), 100);
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(BattleFlow, EverySeatCanBeTappedInBothOrientationsButNotWhileWatching) {
    List all;
    std::vector<BattleUnitId> ids;
    // Row plus order gives the bytes 111 to 225, twenty seats in all.
    for (const int row : {110, 120, 210, 220}) {
        for (int order = 1; order <= 5; ++order)
            all.emplace_back(Fighter(ids.emplace_back(BattleUnitId::FromByte(U8(row + order)))));
    }
    for (const Orientation orientation : {Orientation::Landscape, Orientation::Portrait}) {
        BuildField(orientation);
        // The battle may change what the main camera draws, so the mask is kept here and must be
        // back after the end.
        const uint32_t world_layers = Camera::Main()->CullingMask;
        Start(all);
        std::vector<std::string> seats;
        for (const BattleUnitId id : ids) {
            Tap(id);
            seats.push_back(Unit(id).Seat->name);
            EXPECT_TRUE(
                (Rect{0, 0, device.CanvasSize().x, device.CanvasSize().y}.Contains(Unit(id).Binder->TapPoint())));
        }
        Fight(1);
        EXPECT_EQ(Camera::Main()->CullingMask, world_layers);
        Start(all, {{8, true}});
        Tap(kFoe);
        // The tap while watching adds nothing to the list. Building the field made a new overlay,
        // so each orientation starts with no taps.
        EXPECT_EQ(Overlay().taps, seats);
    }
}

TEST_F(BattleFlow, TheHeartbeatRunsOnGameTimeAndTellsTheSpeed) {
    server.Take();
    StepSeconds(10.1);
    // Read with Take and not with Sent, because Sent filters out the very requests checked here.
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode::心跳检测, {{1, U8(1)}})});
    Clock::SetTimeScale(3);
    Step(85);
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode::心跳检测, {{1, U8(3)}})});
}

TEST_F(BattleFlow, BlowsInQuickSuccessionShakeTheFieldOnce) {
    // Each call takes a little over 0.2 seconds. The second blow falls inside the pause after the
    // first and is ignored, and since the third is felt again, an ignored blow does not lengthen
    // the pause.
    const auto shakes = [&] {
        Battle().PlayDamageFeedback();
        Step();
        const bool moved = Battle().DamageFeedback->Offset != Vec3(0);
        StepSeconds(0.2);
        return moved;
    };
    EXPECT_TRUE(shakes());
    EXPECT_FALSE(shakes());
    EXPECT_TRUE(shakes());
}

TEST_F(BattleFlow, AMapWithABackdropOfItsOwnShowsItUntilTheWorldIsReset) {
    MapManager& maps = Spawn<MapManager>();
    maps.StartRoutine(maps.LoadMapAsync(tables.Add(MapObject{.Id = 2, .Name = "虎牢关"}), {}));
    // The start picks the backdrop by the current map's name, so the map must have loaded first.
    StepUntil([] { return MapManager::Meta() != nullptr; });
    Start();
    const SceneObject& backdrop = *Handle(Scene::Root().Find("虎牢关战斗地图"));
    EXPECT_TRUE(backdrop.IsActive());
    EXPECT_FALSE(Battle().DefaultBattleMap->IsActive());
    Messages::Send(WorldResetMessage{});
    EXPECT_FALSE(backdrop.IsActive() || BattleState::IsBattleActive);
}

TEST_F(BattleFlow, LeavingTheSceneInMidBattleLeavesNothingBehind) {
    Start();
    Clock::SetTimeScale(2);
    // The scene goes away during the attacker's run. The two seconds afterwards give any routine
    // left over from the battle time to show itself.
    Fight(13, {{1, List{Act(2, kHero, {{13, kFoe}})}}});
    Step();
    Scene::Replace("Level1", [](SceneObject&) {});
    StepSeconds(2);
    EXPECT_FALSE(BattleState::IsBattleActive);
    EXPECT_EQ(Clock::TimeScale(), 1);
}

}  // namespace
}  // namespace vesk::test
