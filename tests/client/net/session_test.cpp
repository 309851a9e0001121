/*
 * Follows a player's session through authentication, choice or creation of a character, entry into
 * the world, and the ways it ends. Answers, refusals and pushes go in through the server, while
 * the recording screen, the current scene and the values in GameManager show the outcome. Much of
 * that state is static and outlives a single step, so cases reset it or depend on what the step
 * before left. Scene changes need a step before the new name can be read.
 */
#include "client/net/session.h"

#include "client/net/device_identity.h"
#include "client/net/server_prompts.h"
#include "client/services/qq_group_bridge.h"
#include "engine/assets/assets.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "engine/views/view.h"
#include "tests/support/client/client_test.h"
#include "tests/support/client/recording_ui.h"

namespace vesk::test {
namespace {

using enum ClientDisconnectReason;
using enum OperationCode;

struct Loader : Component, WorldLoader {
    // Component comes first in the base list, so it is already constructed when this object is
    // handed to WorldLoader.
    Loader() : WorldLoader(this) {}
};

class Session : public ClientTest {
protected:
    Session() {
        // Registers the scenes with empty builders, so that a change of scene can be told by its
        // name alone.
        for (const char* scene : {"Level1", "PortraitLevel1", "Level2"}) Assets::AddScene(scene, [](SceneObject&) {});
        NetworkFactory::OnNetworkStatusChanged.Listen(&ui, [this](PeerStatus status) { statuses.push_back(status); });
    }
    // Puts the player in Level3 with a loader that is ready or not, which decides who handles a
    // lost connection. IsGoingHome is cleared because going home works once a visit and would
    // otherwise be spent.
    void EnterWorld(bool ready) {
        Scene::Replace("Level3", [&](SceneObject& root) { root.AddChild("loader").Add<Loader>().Ready = ready; });
        GameManager::IsGoingHome = false;
    }

    RecordingUi& ui = RecordingUi::Install();
    std::vector<PeerStatus> statuses;
};

TEST_F(Session, AuthenticatesOnEveryConnectWithoutLoggingSecrets) {
    Preferences::SetInt("UserId", 12);
    credentials.Write("Token", "s3cret");
    device.orientation = Orientation::Portrait;
    CreateSession({});  // as when the first scene is loaded again
    // Forces a fresh connect after the second session was created. Exactly one authentication must
    // follow, not one for each creation.
    server.Drop();
    server.Accept();

    const ParameterTable expected{{1, 12},
                                  {2, "s3cret"},
                                  {3, 1},
                                  {4, 0},
                                  {5, 0},
                                  {6, uint8_t{0}},
                                  {7, uint8_t{1}},
                                  {8, uint8_t{1}},
                                  {9, GetDeviceUniqueId()},
                                  {10, uint8_t{1}},
                                  {11, GetDeviceModel()}};
    EXPECT_EQ(server.Take(), (Requests{{2, expected}}));
    EXPECT_EQ(ui.Take(), News{"connected"});
    // Both values went out in the request above, so this checks that the log leaves them out.
    EXPECT_FALSE(log.Has("s3cret") || log.Has(GetDeviceUniqueId()));
}

TEST_F(Session, ChoosesTheCharacter) {
    const Value row = ParameterTable{{2, 5}};
    // The first three cases give the odd answers: no list enters with 0 although 7 was chosen, a
    // single character with none chosen enters with 0 and not its own 5, and an empty list enters
    // with the chosen 7. With two characters the chosen one enters; with none chosen no request is
    // sent and the chooser opens.
    const struct {
        ParameterTable answer;
        int32_t chosen;
        std::optional<int32_t> enters;
    } cases[] = {{{}, 7, 0},
                 {{{1, List{row}}}, 0, 0},
                 {{{1, List()}}, 7, 7},
                 {{{1, List{row, row}}}, 7, 7},
                 {{{1, List{row, row}}}, 0, {}}};
    for (const auto& [answer, chosen, enters] : cases) {
        GameManager::SelectedPlayerId = chosen;
        server.Respond(Auth, answer);
        EXPECT_EQ(server.Take(), (enters ? Requests{{3, {{1, *enters}}}} : Requests{})) << answer;
        EXPECT_EQ(ui.Take(), enters ? News{} : News{"choose of 2"});
    }
}

TEST_F(Session, TheCrossServerKeepsTheHomeServer) {
    server.Respond(Auth, {{2, true}, {3, false}, {6, 1}, {7, "桃园"}});
    EXPECT_TRUE(GameManager::CanPay && !GameManager::CanTrade && GameManager::VersionValid);
    // Key 5 marks the cross server: the current id becomes 99 while the original name stays 桃园.
    server.Respond(Auth, {{5, true}, {6, 99}, {7, "跨服"}});
    EXPECT_EQ(*GameManager::ServerId, 99);
    EXPECT_EQ(*GameManager::OriginalServerName, "桃园");

    // This refusal names the home server in its parameters. Its id is kept, the reason is set to
    // 进入跨服 and the line is closed.
    server.Refuse(EnterGame, ReturnCode::PlayerInCrossServer, "", {{1, 2}, {2, "赤壁"}});
    EXPECT_EQ(*GameManager::OriginalServerId, 2);
    EXPECT_EQ(*GameManager::DisconnectReason, 进入跨服);
    EXPECT_FALSE(server.IsConnected());
}

TEST_F(Session, RefusalsAreShownAndDisconnectEvenWithoutAHomeScreen) {
    log.AllowErrors("进入游戏失败");
    // The last flag tells whether the line survives. A failed login or a fatal entry is shown and
    // disconnects, with "ban_user" put into words and other text shown as sent. A fatal
    // authentication and a refused creation say nothing and stay connected.
    const struct {
        OperationCode operation;
        ReturnCode why;
        const char* message;
        News news;
        bool stays;
    } cases[] = {{Auth, ReturnCode::AuthFailed, "ban_user", {"账号被禁用", "failed"}, false},
                 {Auth, ReturnCode::AuthFailed, "过期", {"过期", "failed"}, false},
                 {EnterGame, ReturnCode::Fatal, "维护中", {"维护中", "failed"}, false},
                 {Auth, ReturnCode::Fatal, "", {}, true},
                 {PlayerCreate, ReturnCode::CreateNewPlayerFailed, "重名", {}, true},
                 {PlayerCreate, ReturnCode::Ok, "", {}, true},
                 {Auth, ReturnCode::ClientVersionNotValid, "", {"outdated"}, true}};
    for (const auto& [operation, why, message, news, stays] : cases) {
        // An earlier case may have closed the line, so each begins connected. The two takes then
        // drop the authentication request and the notice that connecting causes.
        server.Accept();
        server.Take();
        ui.Take();
        server.Refuse(operation, why, message);
        EXPECT_EQ(ui.Take(), news);
        EXPECT_EQ(server.IsConnected(), stays) << message;
        EXPECT_EQ(server.Take(), Requests{});
    }
    // Depends on the outdated version being the last case in the table.
    EXPECT_FALSE(*GameManager::VersionValid);
}

TEST_F(Session, CreatesACharacterAndEntersWithIt) {
    Preferences::SetInt("UserId", 12);
    // An account without a character is sent to the creation scene instead of being shown an
    // error.
    server.Refuse(EnterGame, ReturnCode::PlayerNotFound);
    Step();
    EXPECT_EQ(Scene::Name(), "Level2");
    // The new character's id sits in the nested record under key 2, and the entry request that
    // follows uses it at once.
    server.Respond(PlayerCreate, {{1, ParameterTable{{2, 77}, {3, "子龙"}}}});
    EXPECT_EQ(server.Take(), (Requests{{3, {{1, 77}}}}));

    const ParameterTable hero{{1, ObjectId::FromNumber(9)}, {2, uint8_t{3}}, {3, "子龙"}, {4, 77}, {5, 2}, {6, true}};
    // Set to something other than the default, so that entering can be seen to reset it to 未知原因.
    GameManager::DisconnectReason = 返回本服;
    server.Respond(EnterGame, hero);
    EXPECT_EQ(ui.Take(), (News{"user 12", "load world"}));
    EXPECT_EQ(std::tuple(*HeroIdentity::Id, *HeroIdentity::HeroName, *HeroIdentity::PlayerId, *HeroIdentity::ServerId),
              std::tuple(ObjectId::FromNumber(9), "子龙", 77, 2));
    EXPECT_EQ(*GameManager::CharacterId, 3);
    EXPECT_EQ(*GameManager::DisconnectReason, 未知原因);
    EXPECT_TRUE(GameManager::IsGameManager());

    // The world is loaded and ready now, so the same answer refreshes the dock and does not load
    // the world again.
    EnterWorld(true);
    server.Respond(EnterGame, hero);
    EXPECT_EQ(ui.Take(), (News{"user 12", "refresh dock"}));
}

TEST_F(Session, AKickLeadsHomeUnlessThePlayerIsChangingServer) {
    // An unknown reason becomes 被其他人顶号, while a reason already set is kept. The orientation picks
    // the home scene, and a player on the way to the cross server stays in Level3.
    const struct {
        ClientDisconnectReason before, after;
        Orientation orientation;
        const char* scene;
    } cases[] = {{未知原因, 被其他人顶号, Orientation::Landscape, "Level1"},
                 {主动退出, 主动退出, Orientation::Portrait, "PortraitLevel1"},
                 {进入跨服, 进入跨服, Orientation::Landscape, "Level3"}};
    for (const auto& [before, after, orientation, scene] : cases) {
        EnterWorld(true);
        server.Accept();
        device.orientation = orientation;
        GameManager::DisconnectReason = before;
        server.Drop(PeerStatus::DisconnectByServerLogic);
        Step();
        EXPECT_EQ(*GameManager::DisconnectReason, after);
        EXPECT_EQ(Scene::Name(), scene);
    }
    EXPECT_THAT(statuses, testing::Not(testing::Contains(PeerStatus::DisconnectByServerLogic)));

    GameManager::DisconnectReason = 主动退出;
    // The kick in the last case already used up this visit's way home, even though the scene
    // stayed, so the call changes nothing.
    GameManager::GoHome();
    Step();
    EXPECT_EQ(Scene::Name(), "Level3") << "once a visit";
}

TEST_F(Session, ALossIsLeftToTheScreensOnlyOnceTheWorldIsReady) {
    EnterWorld(true);
    server.Drop();
    // A drop in a ready world is passed on as two statuses, and the player is not sent home.
    EXPECT_EQ(statuses, (std::vector{PeerStatus::TimeoutDisconnect, PeerStatus::Disconnect}));
    EXPECT_FALSE(*GameManager::IsGoingHome);

    EnterWorld(false);
    server.Drop(PeerStatus::Disconnect);
    // The count is unchanged: before the world is ready the loss is not passed on, and the player
    // goes home instead.
    EXPECT_EQ(statuses.size(), 2u);
    EXPECT_TRUE(*GameManager::IsGoingHome);
}

TEST_F(Session, AsksForUndeliveredGoodsOnResuming) {
    // Pausing sends nothing; the single request expected belongs to the message that ends the
    // pause.
    Messages::Send(ApplicationPauseMessage{true});
    Messages::Send(ApplicationPauseMessage{false});
    EXPECT_EQ(server.Take(), (Requests{{1, {{255, int16_t{3502}}}}}));
}

// Takes its arguments by value, because the coroutine goes on a frame later, when the caller's
// push may be gone.
Routine ShowLater(std::string dialog, ParameterTable push) {
    co_await NextFrame();
    SessionUi::Get().ShowTopMessage(dialog + push.Read<std::string>(1));
}

TEST_F(Session, EachPromptOpensItsDialogWithItsOwnCopyOfThePush) {
    server.Push(EventCode{55});  // no such dialog yet
    AnswerPrompt<open::提示框>(std::bind_front(ShowLater, "alert"));
    AnswerPrompt<open::确认框>(std::bind_front(ShowLater, "confirm"));
    AnswerPrompt<open::剧情对话>(std::bind_front(ShowLater, "story"));
    AnswerPrompt<open::答题界面>(std::bind_front(ShowLater, "quiz"));
    AnswerPrompt<open::NPC交互面板>(std::bind_front(ShowLater, "npc"));
    AnswerPrompt<open::道具数量输入框>(std::bind_front(ShowLater, "amount"));
    AnswerPrompt<open::获得活动提示>(std::bind_front(ShowLater, "notice"));
    ConnectSiege();
    ui.Take();
    // Both lines push the same codes with different payloads, so a shared copy would show the same
    // digit twice. Code 36 is answered for the main line alone, hence "npc1" without an "npc2".
    for (const int code : {55, 38, 36}) {
        server.Push(static_cast<EventCode>(code), {{1, "1"}});
        siege_server.Push(static_cast<EventCode>(code), {{1, "2"}});
    }
    // These pushes carry no parameters, so the dialogs read an empty text and show their bare
    // names.
    for (const int code : {4100, 3415, 1516, 4103}) server.Push(static_cast<SubEventCode>(code));
    // The scene changes while the dialogs are still waiting for their next frame; none of them may
    // be lost.
    EnterWorld(true);
    Step(2);
    EXPECT_EQ(ui.Take(),
              (News{"alert1", "alert2", "confirm1", "confirm2", "npc1", "story", "quiz", "amount", "notice"}));
}

TEST_F(Session, TheServerSteersTheScreens) {
    UiView& view = Spawn<UiView>(ViewId{"用户界面", "背包"}, ViewOptions{});
    GameManager::DisconnectReason = 进入跨服;
    server.Push(EventCode{35}, {{1, "Level3"}, {2, "商城"}});
    server.Push(SubEventCode{3433});
    server.Push(SubEventCode{3438});
    server.Push(SubEventCode{3439}, {{1, "https://a/?b"}});
    // Addresses the view by the same two names it was spawned with, and it must end up shown.
    server.Push(SubEventCode{220}, {{1, "用户界面"}, {2, "背包"}});
    Step(2);
    EXPECT_EQ(ui.Take(), (News{"node Level3/商城", "reset but ''"}));
    EXPECT_EQ(*GameManager::DisconnectReason, 未知原因);
    EXPECT_EQ(device.opened, News{"https://a/?b"});
    EXPECT_EQ(*view.State, ViewState::Shown);
}

TEST_F(Session, SaysSoWhenAnotherAppIsMissing) {
    struct OnlyShopping : QQGroupBridge {
        bool gotoShop(std::string_view url) override { return url == "shop"; }
        bool joinQQGroup(std::string_view) override { return false; }
    };
    // Sent before the bridge below is installed, so the shop can't be opened and the first notice
    // appears. The same push afterwards succeeds and says nothing.
    server.Push(SubEventCode{3440}, {{1, "shop"}});
    QQGroupBridge::Current = std::make_shared<OnlyShopping>();
    server.Push(SubEventCode{3440}, {{1, "shop"}});
    // The bridge declines each group, which gives the second notice with the number to enter by
    // hand.
    server.Push(SubEventCode{3441}, {{1, "key"}});
    EXPECT_EQ(ui.Take(), (News{"未安装手机淘宝或者版本不支持",
                               "未安装手机QQ或者版本不支持\n可以手动加入QQ群:<color=blue>000000000</color>"}));
}

}  // namespace
}  // namespace vesk::test
