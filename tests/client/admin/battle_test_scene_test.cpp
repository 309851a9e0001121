/*
 * Tests the battle test from its connection up to its header. The first fixture starts without a
 * session and spawns the network factory itself, so that dialling and sign-in can be played step
 * by step. The second opens the scene and feeds it battle messages in place of a real fight. Both
 * count requests from the server's record, which is emptied each time it is taken.
 */
#include <cmath>

#include "client/admin/battle_test.h"
#include "client/admin/register.h"
#include "client/battle/flow/battle_manager.h"
#include "client/net/device_identity.h"
#include "client/startup/system/settings.h"
#include "client/ui/figures/model_templates.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "shared/meta/rows/models.h"
#include "tests/support/client/client_test.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

constexpr auto kServer = "127.0.0.1:5055";

struct BattleTestSceneTest : ClientTest {
    BattleTestSceneTest() : ClientTest(Start::NoSession) {}

    void Connect() {
        Spawn<NetworkFactory3>(settings, std::string(kServer));
        // Activates the new factory within this call, since the tests answer its first dialling
        // without a step in between.
        Scene::ActivatePending();
    }
    // The load itself, which takes the catalogue's settings and archive, is played by the scene's journey.
    void SignIn() {
        server.Accept();
        server.Respond(OperationCode::Auth);
    }
    // Takes the whole record to count one kind of request, so other requests are dropped and a
    // second call counts only what came later.
    size_t SceneReadies() { return std::ranges::count(server.Take(), Request(OperationEventCode::场景就绪)); }

    const LocalGameSettings settings = LocalGameSettings::FromText(ShippedSettings("LocalGameSettings"));
};

TEST_F(BattleTestSceneTest, AFailedAttemptIsDialledAgainEachSecondAndAConnectionSignsInWithTheVersionsAlone) {
    Connect();
    // One first dialling and two more after the drops make the three expected below. Each step is
    // slightly over a second, enough for one new attempt.
    for (int attempt = 0; attempt < 2; ++attempt) {
        server.Drop();
        StepSeconds(1.1);
    }
    EXPECT_EQ(server.dialled, (std::vector<std::string>{kServer, kServer, kServer}));

    server.Accept();
    // The whole record is compared, so anything sent beside the sign-in would fail here too.
    EXPECT_EQ(server.Take(), Requests{Request(OperationCode::Auth, {{1, settings.AppVersion},
                                                                    {2, settings.ClientVersion},
                                                                    {3, settings.AssetVersion},
                                                                    {4, ToNumber(settings.ChannelType)},
                                                                    {5, ToNumber(settings.PublishType)},
                                                                    {6, uint8_t{1}},
                                                                    {7, GetDeviceUniqueId()}})});
    StepSeconds(1.1);
    EXPECT_EQ(server.dialled.size(), 3u) << "a connection that is up is left alone";
}

TEST_F(BattleTestSceneTest, DataBeforeTheSignInTellsTheServerOnTheAnswerAndARefusalTellsItNothing) {
    // Set before there is a connection, so the message can't go out when the data is ready and has
    // to wait for the server's answer.
    GameManager3::SceneReady = true;
    Connect();
    server.Accept();
    server.Refuse(OperationCode::Auth, ReturnCode::ClientVersionNotValid);
    EXPECT_EQ(SceneReadies(), 0u);
    // The log gives the refusal by the number of its return code.
    EXPECT_TRUE(log.Has("refused the sign-in: 108"));

    // The flag is still set after the refusal, so the next accepted sign-in must send the message,
    // and send it once.
    server.Drop();
    StepSeconds(1.1);
    SignIn();
    EXPECT_EQ(SceneReadies(), 1u);
}

/// The scene as the battle test opens it, in place of the game's start-up.
struct BattleTestStage : ScreenTest {
    BattleTestStage() : ScreenTest({RegisterAdmin}, Stage::BattleTest) {}
};

TEST_F(BattleTestStage, TheGroundStaysBetweenBattlesTheFiguresAreTheirOwnAndTheSoundIsAtTheGamesLevels) {
    BattleManager& battle = *BattleManager::Instance;
    ASSERT_TRUE(battle.DefaultBattleMap);
    // The second round shows that a battle can start again on the ground that the first one left.
    for (int round = 0; round < 2; ++round) {
        battle.BTStartBattle();
        EXPECT_TRUE(battle.DefaultBattleMap->IsActive());
        battle.BTEndBattle();
        EXPECT_TRUE(battle.DefaultBattleMap->IsActive()) << "the field stays lit once the battles stop";
    }

    // front() on an empty list is undefined, so this has to stop the test first.
    ASSERT_FALSE(Assets::AllKeys().empty());
    const std::string figure = Assets::AllKeys().front();
    EXPECT_EQ(ModelKeyOrDefault(ModelObject{.ModelPrefab = figure}), figure) << "the catalogue's keys are known";

    // A copy, because the recorded levels are cleared below and then set anew for the comparison.
    const auto volumes = sound.volumes;
    ASSERT_TRUE(volumes.contains(SoundChannel::Effects)) << "the scene sets the levels";
    EXPECT_LT(volumes.at(SoundChannel::Effects), 0.5f);
    sound.volumes.clear();
    视图_系统设置::ApplyStartingLevels();
    EXPECT_EQ(volumes, sound.volumes) << "as the game's start-up sets them";
}

TEST_F(BattleTestStage, TheHeaderSaysWhatComesNextAndOnlyABattleSeenToItsEndIsCounted) {
    using Told = std::pair<std::string, std::string>;
    重开_战斗界面& screen = *重开_战斗界面::Instance;
    const auto asked = [&] {
        return std::ranges::count(server.Take(), Request(OperationEventCode::管理员_模拟战斗, {{1, int16_t{100}}}));
    };
    const auto told = [&] { return std::pair(*screen.Status, *screen.Prompt); };
    // Sends the start and the rounds but no end, so that each caller can choose whether the battle
    // was decided.
    const auto fight = [&](int16_t rounds) {
        Messages::Send(BattleStartMessage{});
        for (int16_t round = 1; round <= rounds; ++round)
            Messages::Send(BattleRoundStageEvent{round, RoundStageTypeCode::正片, 0});
    };
    // Drops what opening the scene has sent, so that the counts below start from nothing.
    server.Take();
    EXPECT_EQ(told(), Told("", "点「模拟战斗」开始，之后一场接一场"));

    GameManager3::RequestBattle();
    EXPECT_EQ(told(), Told("等待下一场战斗", ""));
    fight(3);
    EXPECT_EQ(told(), Told("第3回合", ""));
    Messages::Send(BattleEndMessage{.Decided = true});
    EXPECT_EQ(*screen.BattlesWatched, 1);
    EXPECT_EQ(told(), Told("等待下一场战斗", ""));
    // One request came from RequestBattle() and the other from the decided end, which asks for the
    // next battle by itself.
    EXPECT_EQ(asked(), 2);

    // Stopped in the second round of the next, which the watcher then leaves.
    fight(2);
    screen.ToggleAutoBattle.Execute();
    // Switching off in mid-battle leaves the header on the running round; the prompt changes when
    // the battle ends.
    EXPECT_EQ(told(), Told("第2回合", ""));
    Messages::Send(BattleEndMessage{.Decided = false});
    // An undecided end isn't counted, so the number stays at 1 from the battle before. The round
    // goes back to 1, and no further battle is asked for.
    EXPECT_EQ(*screen.BattlesWatched, 1);
    EXPECT_EQ(*screen.Round, 1);
    EXPECT_EQ(told(), Told("", "连战已停，点「模拟战斗」再看一场"));
    EXPECT_EQ(asked(), 0);

    // Stopped while the next is on its way, it waits no longer; turned on again, it offers the button.
    screen.ToggleAutoBattle.Execute();
    GameManager3::RequestBattle();
    screen.ToggleAutoBattle.Execute();
    EXPECT_EQ(told(), Told("", "连战已停，点「模拟战斗」再看一场"));
    // With no battle awaited, the switch alone decides the prompt: off says that the run has
    // stopped, on brings back the text shown at the opening.
    screen.ToggleAutoBattle.Execute();
    EXPECT_EQ(told(), Told("", "点「模拟战斗」开始，之后一场接一场"));
}

}  // namespace
}  // namespace vesk::test
