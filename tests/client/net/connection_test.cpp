/*
 * Exercises the connection layer without a network: requests are compared by code, keys and value
 * types, and pushes are fed in to see which handlers run. Two lines exist, the main one and the
 * siege one, and a handler hears the main line unless it asks for both. Screen writes down all
 * that it hears in order, so one string shows which pushes arrived and which were missed. The
 * siege cases then follow the second line from dialling through entry to the end of its scene.
 */
#include "client/net/legacy/events.h"
#include "client/net/legacy/responses.h"
#include "engine/scene/scene.h"
#include "shared/protocol/web_records.h"
#include "tests/support/client/client_test.h"
#include "tests/support/client/recording_ui.h"
#include "tests/support/client/sweep.h"

namespace vesk::test {
namespace {

// Requests of our own under real codes, so that the test sees each kind of field.
struct Everything {
    VESK_MESSAGE_AS(Everything, OperationEventCode::道具_删除);
    VESK_FIELD(1, uint8_t, Byte);
    VESK_FIELD(2, int16_t, Short);
    VESK_FIELD(3, std::string, Text);
    VESK_FIELD(4, RaceTypeCode, Race);
};
struct SubCodeLast {
    VESK_MESSAGE_AS(SubCodeLast, OperationEventCode::道具_列表);
    VESK_FIELD(4, bool, Flag);
    VESK_FIELD(255, std::string, Replaced);  ///< the sub-operation's own key wins
};
// Declared under an operation code of its own, so it is sent as 54 without the sub-code under key
// 255 that event operations carry.
struct Position {
    VESK_MESSAGE_AS(Position, OperationCode::MapUpdatePosition);
    VESK_FIELD(1, float, X);
};
struct Home {
    VESK_MESSAGE_AS(Home, OperationEventCode::回城);
};
struct Leave {
    VESK_MESSAGE_AS(Leave, OperationCode::Logout);
};

using Siege = 攻城战守护进程;
constexpr SubEventCode kPush = SubEventCode::在线领奖_列表;

struct Screen : Component {
    std::string heard;
    std::function<void()> then = [] {};

    // Assigns and does not append, so anything heard before the start would be wiped out.
    void OnFirstActivated() override { heard = "start "; }
    void OnPush(const EventData& push) {
        // A push without key 1 reads as 0, which is why a bare push shows up as "0".
        heard += ToText(push.Read<uint8_t>(1));
        // Runs after the push is noted, so a callback that throws or destroys another screen does
        // not lose this entry.
        then();
    }
    void OnOther() { heard += "o"; }

    PushHandler push_{this, kPush, &Screen::OnPush};
    PushHandler both_{this, EventCode::OpenMessagePop, &Screen::OnOther, Via::Both};
};

using Connection = ClientTest;

TEST_F(Connection, RequestsKeepTheirKeysAndWidths) {
    Bindable row;
    // An observable property must convert to its plain short when put into a request field.
    Property<int16_t> amount{&row, "Amount", 7};
    NetworkFactory::Send(Everything{.Byte = 3, .Short = amount, .Text = "a", .Race = RaceTypeCode::刺客});
    NetworkFactory::Send(SubCodeLast{.Flag = true, .Replaced = "replaced"});
    NetworkFactory::InvokeActivityMenu(8, 9);
    GameManager::Logout();
    // Has to be read before the unreliable send, which overwrites the recorded options.
    EXPECT_TRUE(server.last_options.reliable && server.last_options.channel == 0);
    NetworkFactory::SendUnreliable(10, Position{.X = 1.5f});
    EXPECT_TRUE(!server.last_options.reliable && server.last_options.channel == 10);

    // Event operations share code 1 and put their own number under 255 as a short. In the second
    // request that number, 150, replaces the text given for the same key.
    EXPECT_EQ(server.Take(),
              (Requests{{1, {{1, uint8_t{3}}, {2, int16_t{7}}, {3, "a"}, {4, uint8_t{1}}, {255, int16_t{152}}}},
                        {1, {{4, true}, {255, int16_t{150}}}},
                        {1, {{1, uint8_t{8}}, {2, uint8_t{9}}, {255, int16_t{3404}}}},
                        {4, {}},
                        {54, {{1, 1.5f}}}}));
}

// A request made up at run time goes under a code, never under a number or a sum of numbers.
template <class Code>
concept SendsUnder = requires(Code code) { NetworkFactory::SendOperationEvent(code); };
static_assert(SendsUnder<OperationEventCode> && SendsUnder<OperationMenuCode> && SendsUnder<FreeFormCode>);
// A push code is an enum too, yet it must not compile as a request code.
static_assert(!SendsUnder<int16_t> && !SendsUnder<int> && !SendsUnder<SubEventCode>);
// A short may become a free-form code only when the caller writes the type out.
static_assert(!std::is_convertible_v<int16_t, FreeFormCode>);

TEST_F(Connection, MoreArgumentsThanKeysAreRefused) {
    // Arguments take keys from 1 up and 255 is kept for the sub-code, so 254 fit and the 255th
    // would collide with it.
    NetworkFactory::SendOperationEvent(FreeFormCode{7}, List(255, true));
    EXPECT_EQ(log.TakeErrors("255 arguments"), 1u);
    NetworkFactory::SendOperationEvent(FreeFormCode{7}, List(254, true));
    const Requests sent = server.Take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Parameters[254], true);
    EXPECT_EQ(sent[0].Parameters[255], int16_t{7});
}

TEST_F(Connection, ARequestWithoutAConnectionIsDroppedForGood) {
    // No siege exists yet, and sending to it is dropped without a log line, unlike the main line
    // below, which reports each lost request.
    Siege::Send(Leave{});
    Siege::SendUnreliable(1, Leave{});
    EXPECT_FALSE(log.Has("not ready"));

    server.Drop();
    NetworkFactory::Send(Home{});
    NetworkFactory::SendOperationEvent(FreeFormCode{3449}, {});
    GameManager::Logout();
    EXPECT_TRUE(log.Has("network not ready, can't send 回城"));
    EXPECT_TRUE(log.Has("network not ready, can't send 3449"));
    EXPECT_TRUE(log.Has("network not ready, can't send Logout,StatusCode=Disconnect"));
    server.Accept();
    // The three requests made while offline were not queued, or they would turn up here after the
    // reconnect.
    EXPECT_EQ(server.Take().size(), 1u) << "only the authentication";
}

TEST_F(Connection, AHandlerListensWhileEnabledAndAfterItsStart) {
    Screen& screen = Spawn<Screen>();
    server.Push(SubEventCode::支票礼包_列表, {{1, uint8_t{1}}});  // the same number under another name
    // Push 2 falls into the disabled time and is missing from the text at the end; push 3, after
    // enabling, is there.
    screen.SetEnabled(false);
    server.Push(kPush, {{1, uint8_t{2}}});
    screen.SetEnabled(true);
    server.Push(kPush, {{1, uint8_t{3}}});
    // An envelope with no sub-code, and one whose sub-code is a plain int, add nothing to what the
    // screen hears.
    server.Push(EventCode::SubEvent);
    server.Push(EventCode::SubEvent, {{255, 3478}});

    ConnectSiege();
    // Value 4 comes over the siege line and is not heard, because push_ listens to the main line
    // alone. The handler for both lines accounts for the two "o" at the end.
    siege_server.Push(kPush, {{1, uint8_t{4}}});
    siege_server.Push(EventCode::OpenMessagePop);
    server.Push(EventCode::OpenMessagePop);
    EXPECT_EQ(screen.heard, "start 13oo");
}

TEST_F(Connection, ADispatchCallsThoseThatWereRegisteredWhenItBegan) {
    Screen& first = Spawn<Screen>();
    // The shared handle keeps the object readable after Destroy, so its text can be checked at the
    // end.
    const auto second = Share(Spawn<Screen>());
    first.then = [&] {
        // Happens in the middle of a dispatch: second still gets push 1 but not push 2, and the
        // listener added here is first called for push 2.
        second->Destroy();
        NetworkFactory::AddSubEventListener(kPush, {&first, &Screen::OnOther});
        // Must stay the last statement, since it replaces the closure that is running, along with
        // its captures.
        first.then = [] {};
    };
    server.Push(kPush, {{1, uint8_t{1}}});
    server.Push(kPush, {{1, uint8_t{2}}});
    EXPECT_EQ(first.heard, "start 12o");
    EXPECT_EQ(second->heard, "start 1");
}

TEST_F(Connection, AnErrorEndsOneHandlerAlone) {
    // This screen registers first, so its exception comes before the second handler's turn; that
    // one must still be called.
    Spawn<Screen>().then = [] { throw std::runtime_error("broken"); };
    Screen& second = Spawn<Screen>();
    server.Push(kPush);
    EXPECT_EQ(log.TakeErrors("broken"), 1u);
    EXPECT_EQ(second.heard, "start 0");
}

TEST_F(Connection, ListenersMatchByOwnerAndMethodAndLeaveWithTheirOwner) {
    const auto screen = Share(Spawn<Screen>());
    constexpr EventCode kCode = EventCode::CurrencyUpdated;
    NetworkFactory::AddEventListener(kCode, {screen.get(), &Screen::OnOther});
    // The same pair is added twice and both entries count. The first push gives two "o", one
    // removal leaves a single "o" for the second push, and destroying the owner leaves none for
    // the third.
    NetworkFactory::AddEventListener(kCode, {screen.get(), &Screen::OnOther});
    NetworkFactory::AddEventListener(kCode, {});
    EXPECT_EQ(log.TakeErrors("callback is null"), 1u);
    // As a handler that is disabled takes itself out.
    main_line.EventHandlers.Remove(kCode, {screen.get(), &Screen::OnPush});
    // The method is the same but the owner differs, so nothing may be removed.
    main_line.EventHandlers.Remove(kCode, {&Spawn<Screen>(), &Screen::OnOther});
    server.Push(kCode);
    main_line.EventHandlers.Remove(kCode, {screen.get(), &Screen::OnOther});
    server.Push(kCode);
    screen->Destroy();
    server.Push(kCode);
    EXPECT_EQ(screen->heard, "start ooo");
}

TEST_F(Connection, AnOpenConnectionIsNotReopenedButRemembersTheAddress) {
    // The line is open, so nothing is dialled now, yet the new address must be the one used by
    // ReConnect after the drop.
    NetworkFactory::Instance->Connect("new:1");
    EXPECT_TRUE(server.dialled.empty());
    server.Drop();
    NetworkFactory::Instance->ReConnect();
    EXPECT_EQ(server.dialled, std::vector<std::string>{"new:1"});
}

TEST_F(Connection, TheSweepReachesPastTypeChecksIntoNestedRows) {
    std::set<int16_t> seen;
    Owner owner;
    NetworkFactory::AddSubEventListener(kPush, {&owner, [&](const EventData& push) {
                                                    // The sweep has to supply an object id under key 101
                                                    // before the rows are read at all, and then shorts
                                                    // inside those rows. Seeing both extremes and -1
                                                    // shows that it got that deep.
                                                    if (!push.Get<ObjectId>(101)) return;
                                                    for (const ParameterTable& row : push.Rows(2)) {
                                                        if (const auto amount = row.Get<int16_t>(2))
                                                            seen.insert(*amount);
                                                    }
                                                }});
    log.AllowErrors();
    SweepHandlers(main_line, server, [] {});
    EXPECT_THAT(seen, testing::IsSupersetOf({-32768, -1, 32767}));
}

TEST_F(Connection, TypedRecordsDecodeAndHandThemselvesOn) {
    Owner screen;
    int32_t gold = 0;
    Messages::Listen<legacy::CurrencyUpdated>(&screen, [&](const auto& event) { gold = event.Gold; });
    // Key 1 holds text where another type belongs; that field is passed over and Gold is still
    // read as 70 from key 2.
    legacy::EventFactory::TryGetEvent({50, {{1, "mistyped"}, {2, 70}}})->Invoke();
    EXPECT_EQ(gold, 70);
    EXPECT_FALSE(legacy::EventFactory::TryGetEvent({0, {}}));

    const auto answer = legacy::ResponseFactory::TryGetResponse({18, 54, "no", {{1, ObjectId::FromNumber(5)}}});
    // The cast to a reference throws if the factory built another type, so the case fails right
    // here.
    EXPECT_EQ(dynamic_cast<legacy::PropAction&>(*answer).Id, ObjectId::FromNumber(5));
    EXPECT_EQ(answer->ReturnCode, ReturnCode::InvalidOperation);
}

class SiegeConnection : public ClientTest {
protected:
    void StartWith(std::string fight_url) {
        GameManager::SelectedServer = std::make_shared<ServerObject>(ServerObject{.fight_url = std::move(fight_url)});
        Spawn<Siege>().StartBattle();
        // A second start on the same instance must not dial again; the retry case counts a single
        // attempt after three seconds.
        Siege::Instance->StartBattle();
    }

    RecordingUi& ui = RecordingUi::Install();
};

TEST_F(SiegeConnection, RetriesUntilItIsUpThenEnters) {
    HeroIdentity::PlayerId = 42;
    StartWith("battle:2");
    StepSeconds(3);
    // Three seconds are longer than the retry pause, but no new attempt may begin until the
    // pending one has failed.
    EXPECT_EQ(siege_server.dialled.size(), 1u) << "an attempt is pending";
    siege_server.Drop(PeerStatus::ExceptionOnConnect);
    StepSeconds(1.1);
    EXPECT_EQ(siege_server.dialled, (std::vector<std::string>{"battle:2", "battle:2"}));

    siege_server.Accept();
    EXPECT_EQ(siege_server.Take().at(0).Parameters.size(), 9u);
    siege_server.Respond(OperationCode::Auth);
    // The authentication answer sends the enter request with player 42, and the enter answer sends
    // sub-code 1. The connecting notice appears twice below because there were two dials.
    siege_server.Respond(OperationCode::EnterGame, {{4, 42}});
    EXPECT_EQ(siege_server.Take(), (Requests{{3, {{1, 42}}}, {1, {{255, int16_t{1}}}}}));
    EXPECT_EQ(ui.Take(), (News{"攻城战正在初始化中...", "正在连接攻城战服务器...", "正在连接攻城战服务器...",
                               "马上就好", "成功!", "siege entered"}));

    // Losing the siege line must not take the player home or send anything over the main line.
    siege_server.Drop(PeerStatus::DisconnectByServerLogic);
    EXPECT_FALSE(*GameManager::IsGoingHome);
    EXPECT_EQ(server.Take(), Requests{});
}

TEST_F(SiegeConnection, NeverDialsAServerWithoutSieges) {
    StartWith("");
    // Long enough for several retries, yet the notice appears once and no address is dialled.
    StepSeconds(4);
    EXPECT_EQ(ui.Take(), (News{"攻城战正在初始化中...", "该服务器未开启攻城战"}));
    EXPECT_TRUE(siege_server.dialled.empty());
}

TEST_F(SiegeConnection, ShowsWhyItWasNotLetIn) {
    ConnectSiege();
    siege_server.Refuse(OperationCode::Auth, ReturnCode::AuthFailed);
    siege_server.Refuse(OperationCode::EnterGame, ReturnCode::PlayerNotFound);
    siege_server.Refuse(OperationCode::EnterGame, ReturnCode::Fatal, "满了");
    EXPECT_EQ(ui.Take(), (News{"马上就好", "错误001,请联系管理员", "错误002,请联系管理员"}));
    // The server's own words for the third refusal go to the error log and are not shown to the
    // player.
    EXPECT_EQ(log.TakeErrors("满了"), 1u);
    EXPECT_EQ(siege_server.Take(), Requests{});
}

TEST_F(SiegeConnection, EndsWithItsSceneAndConnectsAgainInTheNext) {
    ConnectSiege();
    // Spawned while the first is connected; the newcomer must not take over or close the line that
    // is in use.
    Spawn<Siege>();
    EXPECT_TRUE(Siege::IsConnected()) << "a second copy leaves the first alone";

    Scene::Replace("Level3", [](SceneObject&) {});
    EXPECT_FALSE(siege_server.IsConnected());
    // The first siege went with its scene, so a new one is spawned here and has to dial for
    // itself.
    StartWith("battle:2");
    StepSeconds(1.1);
    EXPECT_EQ(siege_server.dialled.size(), 1u);
}

}  // namespace
}  // namespace vesk::test
