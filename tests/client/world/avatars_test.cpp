/*
 * Checks the figures that stand for other units in the world: how they come with batches, walk,
 * follow a leader, leave, and show names, titles and speech. Tests send the pushes a server would
 * send, let time pass, and read places, names and labels back by unit number. The hero is unit 1
 * and is there from the fixture on, so "客1" heads the lists of names. Other tests push great
 * crowds against the bound on avatars, or send flawed batches that must change nothing.
 */
#include "client/world/avatars/name_plate.h"
#include "tests/client/world/world_test.h"

namespace vesk::test {
namespace {

using enum MmoTypeCode;
using testing::ElementsAre;

struct Avatars : WorldTest {
    Avatars() { Enter(); }

    // Only queues the push, so the walk begins with the steps that follow.
    void Move(int number, Vector to) { server.Push(SubEventCode::Mmo_实例_移动, {{1, IdOf(number)}, {2, to}}); }
};

TEST_F(Avatars, WalkWhereTheyAreToldEvenTwiceAndJumpBackWithABatch) {
    // In the second round unit 2 already stands at (30, 40), so the batch has to put it back at
    // (40, 40) before it can walk again. The moves for the hero and for the unknown unit 77 have
    // no effect.
    for (int round = 0; round < 2; ++round) {
        Add(Unit(2), {40, 40});
        EXPECT_THAT(PlaceOf(2), IsAt(40, 40));
        Move(2, {30, 40});
        Move(kHero, {30, 40});
        Move(77, {30, 40});
        StepSeconds(2);
        EXPECT_THAT(PlaceOf(2), IsAt(30, 40));
        EXPECT_FALSE(ModelOf(2).IsWalking);
    }
    EXPECT_THAT(PlaceOf(kHero), IsAt(50, 50));
    EXPECT_EQ(Names(), "客1客2");
}

TEST_F(Avatars, AMoveThatComesWithTheBatchIsWalkedAndOneBeforeANewBatchIsNot) {
    // The move follows the batch with no step between, so it arrives before the figure has had a
    // frame.
    server.Push(SubEventCode::Mmo_实例_添加, Batch(Unit(2), {40, 40}));
    Move(2, {30, 40});
    StepSeconds(2);
    EXPECT_THAT(PlaceOf(2), IsAt(30, 40));

    // The new batch cancels this walk: the unit stays at (40, 20) instead of heading for (10, 40).
    Move(2, {10, 40});
    Add(Unit(2), {40, 20});
    StepSeconds(2);
    EXPECT_THAT(PlaceOf(2), IsAt(40, 20));
}

TEST_F(Avatars, ABatchThatLacksAKeyOrAMapOrIsAboutTheHeroChangesNothing) {
    // Each entry spoils one key of a good batch: no unit, a number for the followers, an unknown
    // map, text for the place, and the hero as the unit. A fresh batch for each keeps the flaws
    // apart.
    const std::pair<uint8_t, Value> flaws[] = {{1, Value()}, {2, 5}, {3, uint8_t{99}}, {4, "here"}, {1, Unit(kHero)}};
    log.AllowErrors();
    for (const auto& [key, value] : flaws) {
        ParameterTable batch = Batch(Unit(2), {9, 9});
        batch.Set(key, value);
        server.Push(SubEventCode::Mmo_实例_添加, batch);
    }
    Step(2);
    EXPECT_EQ(Names(), "客1");
    EXPECT_THAT(PlaceOf(kHero), IsAt(50, 50));
}

TEST_F(Avatars, ABattleClearsThemAndDropsTheirBatches) {
    Add(Unit(2), {40, 40});
    // The handle turns false once the body is gone, which shows that the battle destroyed it and
    // did not just hide it.
    const Handle<SceneObject> body = Body(2);
    StartBattle();
    Add(Unit(3), {40, 40});
    EXPECT_EQ(Names(), "客1");
    EXPECT_FALSE(body);
    // The batch sent during the battle is counted too, though it makes no avatar.
    EXPECT_EQ(NetworkFactory::Instance->Diagnostics.Real实例添加数, 2);
}

TEST_F(Avatars, FollowersKeepTheirPlacesInTheLine) {
    Add(Unit(2), {20, 40}, {Unit(3), Unit(4), Unit(5)});
    // The leader goes 3.5 ahead. That is enough to draw the first follower along, but the third
    // keeps a distance of 4 and so does not move yet.
    Move(2, {23.5f, 40});
    StepSeconds(2);
    EXPECT_GT(PlaceOf(3).x, 21);
    EXPECT_THAT(PlaceOf(5), IsAt(20, 40)) << "the third waits until it is 4 behind";

    Move(2, {60, 40});
    StepSeconds(2);
    EXPECT_TRUE(ModelOf(3).IsWalking && ModelOf(4).IsWalking && ModelOf(5).IsWalking);
    StepSeconds(4);
    for (const int number : {3, 4, 5}) {
        // Follower 3 may end at most 2 behind the leader, 4 at most 3 and 5 at most 4, each behind
        // the one before it.
        EXPECT_LE(60 - PlaceOf(number).x, number - 1);
        EXPECT_LT(PlaceOf(number).x, PlaceOf(number - 1).x);
        EXPECT_FALSE(ModelOf(number).IsWalking);
    }
}

TEST_F(Avatars, ANewBatchFreesTheFollowersThatItLeavesOutAndRemovesSuchPets) {
    Add(Unit(2), {20, 40}, {Unit(3), Unit(4, Animal), Unit(5, Animal)});
    // Leaves out player 3 and pet 4 and names the leader as its own follower. The player stays
    // without a leader, the pet goes, and the leader is not doubled.
    Add(Unit(2), {20, 40}, {Unit(5, Animal), Unit(2)});
    EXPECT_EQ(Names(), "客1客2客3客5");
    // Shows who still follows: 3 stays at x = 20, while 5 comes along behind the leader.
    Move(2, {40, 40});
    StepSeconds(3);
    EXPECT_THAT(PlaceOf(3), IsAt(20, 40));
    EXPECT_GT(PlaceOf(5).x, 37);
}

TEST_F(Avatars, ARemovalTakesTheFollowersOfThatTeamAndNeverTheHero) {
    ParameterTable team = Batch(Unit(2), {20, 40}, {Unit(3)});
    // Key 5 carries the team's id.
    team.Set(5, IdOf(100));
    server.Push(SubEventCode::Mmo_实例_添加, team);
    Add(Unit(4), {30, 40}, {Unit(5, Animal)});
    // These removals name no team, so follower 3 of team 100 stays when its leader goes. Unit 4
    // came without a team and takes its pet with it, and the removal of the hero is ignored.
    for (const int number : {kHero, 2, 4}) server.Push(SubEventCode::Mmo_实例_删除, {{1, IdOf(number)}});
    Step(2);
    EXPECT_EQ(Names(), "客1客3");

    server.Push(SubEventCode::Mmo_实例_添加, team);
    // With the team's id as key 2, the follower goes along with its leader.
    server.Push(SubEventCode::Mmo_实例_删除, {{1, IdOf(2)}, {2, IdOf(100)}});
    Step(2);
    EXPECT_EQ(Names(), "客1");
}

TEST_F(Avatars, AGreatTeamIsBuiltOverFramesFollowsItsLeaderAndLeavesWithIt) {
    // Two places fewer than the bound, for the hero and the leader, so that no member is dropped.
    constexpr int kLeader = 2,
                  kMembers = static_cast<int>(MmoManager::kMostAvatars) - 2;  // with the hero, all that fit
    std::vector<MmoClientItem> members;
    // Odd numbers are players and even ones pets, which lets the later batch leave out every
    // second member.
    for (int number = 3; number < 3 + kMembers; ++number)
        members.push_back(Unit(number, number % 2 ? Character : Animal));
    // Counts avatars that already have a body. The list itself fills at once, while bodies are
    // built over several frames.
    const auto bodies = [] {
        return std::ranges::count_if(MmoManager::Instance->MmoViewModelList,
                                     [](const auto& avatar) { return avatar->MyBinder != nullptr; });
    };
    ParameterTable team = Batch(Unit(kLeader), {40, 40}, members);
    team.Set(5, IdOf(100));
    server.Push(SubEventCode::Mmo_实例_添加, team);
    Step();
    const auto first_frame = bodies();
    EXPECT_GT(first_frame, 1);
    EXPECT_LT(first_frame, 100) << "a frame builds only a few";
    ASSERT_TRUE(StepUntil([&] { return bodies() == 1 + 1 + kMembers; }, 60));
    EXPECT_EQ(MmoManager::Instance->FollowersOf(Avatar(kLeader)).size(), size_t{kMembers});
    StepSeconds(0.5);
    // The first member, one from the middle and the last: the leader has not moved, so they stand
    // where it stands.
    for (const int number : {3, 1000, 2 + kMembers}) EXPECT_THAT(PlaceOf(number), IsAt(40, 40)) << number;

    // Sent again without its pets: they go, and the players stay in line.
    std::erase_if(members, [](const MmoClientItem& member) { return member.MmoType == Animal; });
    team.Set(2, List(members.begin(), members.end()));
    server.Push(SubEventCode::Mmo_实例_添加, team);
    // Checked with no step since the push: the list and the line of followers shrink at once.
    EXPECT_EQ(MmoManager::Instance->MmoViewModelList.size(), 2 + members.size());
    EXPECT_EQ(MmoManager::Instance->FollowersOf(Avatar(kLeader)).size(), members.size());
    // The players left are 3, 5, 7 and so on, so 201 is (201 - 3) / 2 + 1 = 100th in line. Orders
    // count from 1 and close up when pets leave.
    EXPECT_EQ((*Avatar(201).FollowUpTarget)->Order, 100);

    server.Push(SubEventCode::Mmo_实例_删除, {{1, IdOf(kLeader)}, {2, IdOf(100)}});
    // A single frame takes the whole team away, unlike the building, which is spread out.
    Step();
    EXPECT_EQ(Names(), "客1");
    EXPECT_EQ(bodies(), 1);
}

TEST_F(Avatars, TheCapHidesTheFiguresOfLatePlayersButNoNamesAndNoNpcs) {
    for (const MmoClientItem& unit : {Unit(2), Unit(3, Npc), Unit(4, Animal), Unit(5, Monster), Unit(6)})
        Add(unit, {40, 40});
    const auto drawn = [&] {
        // The setting gets a little over a second to take effect before the figures are read.
        StepSeconds(1.1);
        std::string names;
        for (int number = 1; number <= 6; ++number) names += IsDrawn(number) ? *Avatar(number).MmoName : "";
        return names;
    };
    EXPECT_EQ(drawn(), "客1客2客3客4客5客6");
    Property<float>& cap = Load<视图_系统设置>().MmoBar;
    // At 0 the hero, the NPC and the monster stay drawn, while the players 2 and 6 and the pet 4
    // lose their figures.
    cap = 0;
    EXPECT_EQ(drawn(), "客1客3客5");
    // The body and its name label remain when the figure is hidden.
    EXPECT_THAT(TextsOn(Body(6)), ElementsAre("客6"));
    // Player 2 and pet 4 are back, while player 6, who came after them, stays hidden.
    cap = 1.5f;
    EXPECT_EQ(drawn(), "客1客2客3客4客5");
}

TEST_F(Avatars, AHugeCrowdKeepsTheBoundAndLogsTheRestOnceButTheHeroAndNpcsStay) {
    const int most = static_cast<int>(MmoManager::kMostAvatars);
    std::vector<MmoClientItem> crowd;
    // With the hero as 1 and the leader as 2, the numbers run without a gap. The units kept are
    // therefore 1 up to the bound, and the first one dropped is the bound plus 1.
    for (int number = 3; number <= 20'000; ++number) crowd.push_back(Unit(number));
    const auto dropped_lines = [&] {
        return std::ranges::count_if(log.Lines(),
                                     [](const std::string& line) { return line.find("dropped") != std::string::npos; });
    };
    Add(Unit(2), {40, 40}, crowd);
    EXPECT_EQ(MmoManager::Instance->MmoViewModelList.size(), MmoManager::kMostAvatars);
    EXPECT_EQ(dropped_lines(), 1);
    for (const int number : {kHero, 2, 3, most / 2, most}) EXPECT_EQ(Avatar(number).Id, IdOf(number)) << number;
    for (const int number : {most + 1, 20'000}) EXPECT_FALSE(MmoManager::Instance->Find(IdOf(number))) << number;

    // Frees exactly one place, which the new leader takes. Its follower finds none and causes the
    // second log line.
    server.Push(SubEventCode::Mmo_实例_删除, {{1, IdOf(most)}});
    Add(Unit(30'000), {30, 30}, {Unit(30'001)});
    // Bodies are built in turn, so this one may have to wait for many others.
    ASSERT_TRUE(StepUntil([&] { return Avatar(30'000).MyBinder; })) << "it is built behind the crowd";
    EXPECT_THAT(PlaceOf(30'000), IsAt(30, 30));
    EXPECT_FALSE(MmoManager::Instance->Find(IdOf(30'001)));
    EXPECT_EQ(dropped_lines(), 2);
    // The list is full again, yet an NPC still gets in, while the player after it is refused and
    // logged.
    Add(Unit(30'002, Npc), {30, 30});
    Add(Unit(30'003), {30, 30});
    EXPECT_TRUE(MmoManager::Instance->Find(IdOf(30'002)));
    EXPECT_FALSE(MmoManager::Instance->Find(IdOf(30'003)));
    EXPECT_EQ(dropped_lines(), 3);
    EXPECT_EQ(MmoManager::Instance->MmoViewModelList.size(), MmoManager::kMostAvatars + 1);

    std::vector<MmoClientItem> npcs;
    // With their leader 40000 these are 1000 NPCs, more than the room still left for them, so the
    // sum stops at both bounds together.
    for (int number = 40'001; number < 41'000; ++number) npcs.push_back(Unit(number, Npc));
    Add(Unit(40'000, Npc), {30, 30}, npcs);
    EXPECT_EQ(MmoManager::Instance->MmoViewModelList.size(), MmoManager::kMostAvatars + MmoManager::kRoomForNpcs)
        << "NPCs have room of their own, but not without end";
}

TEST_F(Avatars, AnNpcListReplacesWhatAnEarlierOneSaidOfEachMapThatItNames) {
    const auto listed = [] {
        std::string listed;
        for (const auto& npc : *MmoManager::NpcList) listed += Format("{0}{1} ", npc.map->Id, npc.item.Name);
        return listed;
    };
    // Map 77 is unknown and its unit is left out. The push is sent three times to show that
    // nothing is listed twice.
    const ParameterTable both{
        {kTown, List{Unit(2, Npc), Unit(3, Npc)}}, {kPlateau, List{Unit(4, Npc)}}, {77, List{Unit(5)}}};
    for (int push = 0; push < 3; ++push) server.Push(SubEventCode::NPC_列表, both);
    EXPECT_EQ(listed(), "2客4 18客2 18客3 ");
    // The town's new list replaces units 2 and 3 by 6. The plateau's value is a number, so unit 4
    // stays listed there.
    server.Push(SubEventCode::NPC_列表, {{kTown, List{Unit(6, Npc)}}, {kPlateau, 4}});
    EXPECT_EQ(listed(), "2客4 18客6 ") << "what is not a list changes nothing";
    // An empty list is valid and clears the town, and the plateau, which is not named, keeps its
    // entry.
    server.Push(SubEventCode::NPC_列表, {{kTown, List{}}});
    EXPECT_EQ(listed(), "2客4 ");
}

TEST_F(Avatars, NamesTakeTheirColourFromKindStageAndTitle) {
    // A player's colour changes with the stage, while monsters and NPCs have colours of their own.
    const std::tuple<MmoTypeCode, uint8_t, const char*, const char*> cases[] = {{Character, 1, "", "#D18500"},
                                                                                {Character, 2, "侠", "#00FFFC"},
                                                                                {Character, 3, "", "#00FF06"},
                                                                                {Monster, 1, "", "#DAFF00"},
                                                                                {Npc, 0, "掌柜", "#FF0000"}};
    for (const auto& [kind, stage, title, color] : cases) {
        MmoClientItem unit = Unit(2, kind);
        unit.Stage = stage;
        unit.Title = title;
        // The same unit number is used for each case, so the colour must also follow a batch that
        // changes the kind of a unit already there.
        Add(unit, {40, 40});
        EXPECT_EQ(*Avatar(2).NameColor, ParseColor(color)) << color;
    }
}

TEST_F(Avatars, WhereNamesMeetTheHerosKeepsItsPlaceAndPlayersGiveWayToTheRest) {
    MmoClientItem titled = Unit(2, Npc);
    // The title gives this NPC a second label, so two ranks are expected for it below.
    titled.Title = "掌柜";
    Add(titled, {40, 40});
    Add(Unit(3, Monster), {44, 40});
    Add(Unit(4), {48, 40});
    Add(Unit(5, Mirror), {52, 40});
    // The speech adds a bubble to the hero's name, and the bubble takes the lower rank of players
    // even over the hero.
    server.Push(SubEventCode::Mmo_普通喊话, {{1, IdOf(kHero)}, {2, "一"}});
    const auto ranks = [](int number) {
        std::vector<std::optional<int>> ranks;
        for (const TextLabel* label : Body(number).GetAllBelow<TextLabel>()) ranks.push_back(label->LayoutRank);
        return ranks;
    };
    // A speech bubble gives way to the controls with its speaker's name, and raises no name above its rank.
    EXPECT_THAT(ranks(kHero), ElementsAre(NamePlate::kHeroRank, NamePlate::kPlayerRank));
    EXPECT_THAT(ranks(2), ElementsAre(NamePlate::kFixtureRank, NamePlate::kFixtureRank));
    EXPECT_THAT(ranks(3), ElementsAre(NamePlate::kFixtureRank));
    // Unit 5 is a Mirror and ranks like a player, not like the NPC and the monster.
    for (const int player : {4, 5}) EXPECT_THAT(ranks(player), ElementsAre(NamePlate::kPlayerRank)) << player;
    EXPECT_LT(NamePlate::kPlayerRank, NamePlate::kFixtureRank);
    EXPECT_LT(NamePlate::kFixtureRank, NamePlate::kHeroRank);
}

TEST_F(Avatars, PushesChangeTheTitleAndTheMarkOfABattle) {
    MmoClientItem unit = Unit(2);
    Add(unit, {40, 40});
    unit.Title = "武林盟主";
    // The refresh takes over the new title but not the new name, so the label still reads "客2".
    unit.Name = "别名";
    server.Push(SubEventCode::Mmo_外观刷新, {{1, unit}});
    server.Push(SubEventCode::Mmo_显示战斗, {{1, unit.Id}, {2, true}});
    EXPECT_THAT(TextsOn(Body(2)), ElementsAre("客2", "武林盟主"));
    EXPECT_TRUE(Body(2).Get<Sprite>()->IsEnabled());

    // Without the second key the push is logged as an error and the mark goes out, as if it had
    // said false.
    server.Push(SubEventCode::Mmo_显示战斗, {{1, unit.Id}});
    EXPECT_EQ(log.TakeErrors("result 参数错误"), 1u);
    EXPECT_FALSE(Body(2).Get<Sprite>()->IsEnabled());
}

TEST_F(Avatars, ASpeechStaysThreeSecondsAfterTheLast) {
    // "一" comes at 0 seconds, "二" at 1 and the empty text at 2. The empty one neither clears the
    // bubble nor gives it more time.
    for (const char* words : {"一", "二", ""}) {
        server.Push(SubEventCode::Mmo_普通喊话, {{1, IdOf(kHero)}, {2, words}});
        StepSeconds(1);
    }
    // This is 3.9 seconds in, 2.9 after "二", so the bubble is still there. The next 0.2 seconds
    // take it to 3.1, past the limit of three.
    StepSeconds(0.9);
    EXPECT_THAT(TextsOn(Body(kHero)), ElementsAre("客1", "二"));
    StepSeconds(0.2);
    EXPECT_THAT(TextsOn(Body(kHero)), ElementsAre("客1"));
}

TEST_F(Avatars, AModelWithoutAnAssetIsTheDefaultSoldierAndOneWithoutARowIsNobody) {
    // This type has a row but no asset for its prefab, so the default model takes its place.
    tables.Add(ModelObject{.Id = 3, .Name = "无形", .ModelPrefab = "无形.prefab"});
    Add({.Id = IdOf(2), .ModelTypeId = 3}, {40, 40});
    EXPECT_EQ(ModelOf(2).Object().Name, GameManager::DefaultModelName);

    // Type 99 has no row at all: the avatar and its binder exist and the error is logged, but the
    // model box stays empty.
    Add({.Id = IdOf(3), .Name = "影", .ModelTypeId = 99}, {40, 40});
    EXPECT_EQ(log.TakeErrors("not found model for MmoItemViewModel 影"), 1u);
    EXPECT_FALSE(Avatar(3).MyBinder->ModelBox->Model);
}

}  // namespace
}  // namespace vesk::test
