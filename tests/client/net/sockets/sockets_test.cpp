// The session against the real sandbox, over UDP and HTTP.

#include <thread>

#include "client/net/session.h"
#include "engine/assets/assets.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "foundation/files/files.h"
#include "foundation/text/parse.h"
#include "shared/protocol/json.h"
#include "shared/protocol/messages/account.h"
#include "shared/protocol/web_records.h"
#include "tests/support/client/client_test.h"
#include "tests/support/client/recording_ui.h"
#include "tests/support/sandbox/sandbox.h"

namespace vesk::test {
namespace {

using namespace std::chrono_literals;

// Runs a client session against a sandbox of its own for each test. The members are initialised
// before the constructor body, so the sandbox can already name its settings file there.
class Sockets : public EngineTest {
protected:
    Sockets() {
        http.real = MakeHttpClient();
        // The sandbox's settings must be in place before the two FromText calls below, which read
        // the shipped values with these laid over them.
        SettingsOverrides = SettingsText(ReadFile(sandbox.SettingsFile()).value());
        CreateSession(LocalGameSettings::FromText(ShippedSettings("LocalGameSettings")));
        GameManager::Settings = std::make_shared<GameSettings>(GameSettings::FromText(ShippedSettings("GameSettings")));
        // Empty scenes are enough, since the tests look only at the name of the scene the client
        // switched to.
        for (const char* scene : {"Level1", "Level2"}) Assets::AddScene(scene, [](SceneObject&) {});
        NetworkFactory::OnNetworkStatusChanged.Listen(&ui, [this](PeerStatus status) { statuses.push_back(status); });
    }

    // Polls the condition and steps the client between checks, so that it can act on what arrived
    // meanwhile. The condition may run many times and has to tolerate that. After 20 seconds it
    // fails and prints the news the interface heard.
    testing::AssertionResult Eventually(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        for (; !condition(); std::this_thread::sleep_for(1ms)) {
            if (std::chrono::steady_clock::now() > deadline) {
                return testing::AssertionFailure() << "heard only " << testing::PrintToString(ui.Take());
            }
            Step();
        }
        return testing::AssertionSuccess();
    }
    testing::AssertionResult Hears(std::string_view news) {
        return Eventually([&] { return ui.Heard(news); });
    }
    testing::AssertionResult GoesOffline() {
        return Eventually([] { return NetworkFactory::StatusCode == PeerStatus::Disconnect; });
    }

    // Stores the user id and the token first; the connect call itself is given nothing but the
    // address.
    void Connect(const Sandbox::Credentials& account) {
        Preferences::SetInt("UserId", account.user_id);
        credentials.Write("Token", account.token);
        NetworkFactory::Instance->Connect(sandbox.GameAddress());
    }
    // The assertion returns from this helper alone, so a calling test carries on after a failure
    // here.
    void EnterWorld() {
        Connect(sandbox.SignIn());
        ASSERT_TRUE(Hears("load world"));
        // The siege guard needs an object in the scene to live on; its Instance is used later to
        // start the battle.
        Scene::Replace("Level3", [](SceneObject& root) { root.AddChild("siege").Add<攻城战守护进程>(); });
    }

    Sandbox sandbox;
    RecordingUi& ui = RecordingUi::Install();
    std::vector<PeerStatus> statuses;
};

TEST_F(Sockets, SignsInOverHttpAndEntersTheGameWithThatToken) {
    const auto sign_in = [this](std::string password) {
        const NetworkFactory::Attributes form{{"username", "demo"}, {"password", password}};
        // The callback connects with the id and token from the answer. The id arrives as text and
        // is parsed into a number first.
        GameManager::Run(NetworkFactory::SendHttpPost("loginV2", "登录失败", form, [this](const std::string& body) {
            const auto answer = FromJson<DiscuzLoginResponse>(body).data;
            Connect({Parse<int32_t>(answer.id).value(), answer.attributes.access_token});
        }));
    };
    sign_in("wrong");
    ASSERT_TRUE(Hears("用户名或密码错误"));
    // A rejected password shows its message without reaching the callback's connect, so no login
    // is left behind.
    EXPECT_FALSE(GameManager::IsLogin());

    sign_in(Sandbox::kPassword);
    ASSERT_TRUE(Hears("load world"));
    EXPECT_EQ(*GameManager::PlayerName, Sandbox::kDemoCharacter);
    EXPECT_EQ(*HeroIdentity::Id, sandbox.Find().id);
    // Neither the token nor the password may show up in the log, even after a complete sign-in.
    EXPECT_FALSE(log.Has(GameManager::Token()) || log.Has(Sandbox::kPassword));
}

TEST_F(Sockets, TheBlockingGetGivesTheBodyOrTheErrorCode) {
    std::string content;
    EXPECT_TRUE(NetworkFactory::SendGet(sandbox.WebAddress() + "/userwechat", content, sandbox.SignIn().token));
    EXPECT_THAT(content, testing::HasSubstr("demo"));
    // With several errors in the body, the code of the last one is what the caller gets.
    sandbox.OverrideWeb("/userwechat", 403, R"({"errors":[{"code":"first"},{"code":"last"}]})");
    EXPECT_FALSE(NetworkFactory::SendGet(sandbox.WebAddress() + "/userwechat", content, ""));
    EXPECT_EQ(content, "last");
    // With no HTTP answer to read a code from, the caller gets a general failure text instead.
    EXPECT_FALSE(NetworkFactory::SendGet("http://127.0.0.1:1/", content, ""));
    EXPECT_EQ(content, "HTTP请求失败");
}

TEST_F(Sockets, SeveralCharactersWaitForAChoice) {
    std::vector<ParameterTable> players;
    Messages::Listen<ChooseCharacterMessage>(&ui, [&](const auto& news) { players = news.players; });
    Connect(sandbox.SignIn("heroes"));
    ASSERT_TRUE(Hears("choose of 3"));
    // The second character is chosen, so a client that simply took the first would fail the name
    // check below. Its id is read from parameter 1 and its name from parameter 4.
    GameManager::EnterGame(players[1].Read<int32_t>(1));
    ASSERT_TRUE(Hears("load world"));
    EXPECT_EQ(*GameManager::PlayerName, players[1].Read<std::string>(4));
}

TEST_F(Sockets, ANewAccountCreatesItsCharacter) {
    Connect(sandbox.SignIn("newbie"));
    // An account without a character is taken to Level2 and stays out of the world until the
    // create request is sent.
    ASSERT_TRUE(Eventually([] { return Scene::Name() == "Level2"; }));
    NetworkFactory::Send(request::PlayerCreate{.CharacterId = 3, .PlayerName = "试剑客甲"});
    ASSERT_TRUE(Hears("load world"));
    EXPECT_EQ(*GameManager::PlayerName, "试剑客甲");
    EXPECT_EQ(*GameManager::CharacterId, 3);
}

// Four refusals follow each other in one session: a ban, a fatal answer to entering, a redirect
// and a version demand. Waiting to be offline after each of the first three keeps the next
// handshake from overlapping the last.
TEST_F(Sockets, EachRefusalEndsItsHandshakeAndTheNextOneCanStart) {
    const Sandbox::Credentials demo = sandbox.SignIn();
    sandbox.Ban("demo");
    Connect(demo);
    ASSERT_TRUE(Hears("账号被禁用"));
    ASSERT_TRUE(GoesOffline());
    // The ban is lifted so that the next attempt gets as far as the refusal of EnterGame.
    sandbox.Ban("demo", false);

    sandbox.Refuse(OperationCode::EnterGame, ReturnCode::Fatal, "维护中");
    Connect(demo);
    ASSERT_TRUE(Hears("维护中"));
    EXPECT_EQ(log.TakeErrors("进入游戏失败"), 1u);
    ASSERT_TRUE(GoesOffline());

    sandbox.Redirect(7, "赤壁");
    Connect(demo);
    ASSERT_TRUE(Eventually([] { return *GameManager::DisconnectReason == ClientDisconnectReason::进入跨服; }));
    EXPECT_EQ(*GameManager::OriginalServerName, "赤壁");
    ASSERT_TRUE(GoesOffline());

    sandbox.DemandNewerVersion();
    Connect(demo);
    ASSERT_TRUE(Hears("outdated"));
    EXPECT_FALSE(ui.Heard("load world"));
}

TEST_F(Sockets, BothConnectionsRunAtOnceAndSurviveGarbage) {
    EnterWorld();
    GameManager::SelectedServer = std::make_shared<ServerObject>(ServerObject{.fight_url = sandbox.SiegeAddress()});
    攻城战守护进程::Instance->StartBattle();
    ASSERT_TRUE(Hears("siege entered"));

    std::string main, siege;
    constexpr SubEventCode kPush = SubEventCode::攻城战_被攻击提醒;
    // Both connections listen for the same event code. A push delivered to the wrong one would
    // change the joined text, for example to "ms/" instead of "m/s".
    NetworkFactory::AddSubEventListener(kPush,
                                        {&ui, [&](const EventData& push) { main += push.Read<std::string>(1); }});
    攻城战守护进程::AddSubEventListener(kPush,
                                        {&ui, [&](const EventData& push) { siege += push.Read<std::string>(1); }});
    // The unreadable bytes go out before the pushes, so the arrival of the pushes shows that the
    // connection outlived them.
    sandbox.SendBytes({0xFF, 0xFF, 0xFF});
    sandbox.Push(kPush, {{1, "m"}});
    sandbox.Push(kPush, {{1, "s"}}, kOnSiege);
    ASSERT_TRUE(Eventually([&] { return !main.empty() && !siege.empty(); }));
    EXPECT_EQ(main + "/" + siege, "m/s");
    EXPECT_TRUE(log.Has("can't be decoded"));

    // Empties the recorded news, otherwise the earlier "siege entered" would satisfy the wait
    // below without any reconnect.
    ui.Take();
    sandbox.Drop(kOnSiege);
    ASSERT_TRUE(Hears("siege entered"));
    // Losing and regaining the siege connection leaves no trace in the main connection's status,
    // which still shows its single Connect.
    EXPECT_EQ(statuses, std::vector{PeerStatus::Connect});
}

TEST_F(Sockets, AKickSendsThePlayerHome) {
    EnterWorld();
    sandbox.Kick();
    ASSERT_TRUE(Eventually([] { return Scene::Name() == "Level1"; }));
    EXPECT_EQ(*GameManager::DisconnectReason, ClientDisconnectReason::被其他人顶号);
}

TEST_F(Sockets, ASilentServerIsALossAndReconnectingRepeatsTheHandshake) {
    // Has to be replaced before EnterWorld, because the peers are made while connecting.
    RealtimeConnection::MakePeer = [](const Line& line, PeerListener& listener, PeerOptions options) {
        // Compares two truths: the main line, and no other, must ask for the 65,535 ms timeout.
        EXPECT_EQ(options.disconnect_timeout == 65535ms, &line == &main_line);
        // Both lines get a shorter timeout, since 65.5 seconds would outlast the 20 seconds that
        // Eventually waits.
        options.disconnect_timeout = 1500ms;
        return MakeUdpPeer(listener, options);
    };
    EnterWorld();
    sandbox.GoSilent();
    ASSERT_TRUE(GoesOffline());
    EXPECT_EQ(statuses, (std::vector{PeerStatus::Connect, PeerStatus::TimeoutDisconnect, PeerStatus::Disconnect}));

    sandbox.GoSilent(false);
    NetworkFactory::Instance->ReConnect();
    // Reconnecting from inside the world refreshes the dock and keeps Level3, where a first entry
    // announces "load world".
    ASSERT_TRUE(Hears("refresh dock"));
    EXPECT_EQ(Scene::Name(), "Level3");
}

}  // namespace
}  // namespace vesk::test
