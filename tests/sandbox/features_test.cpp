// What features are built from, in this process: a client on a real socket, and the test in the place of a feature.

#include <thread>

#include "sandbox/core/session.h"
#include "sandbox/feature.h"
#include "sandbox/features/guide.h"
#include "shared/protocol/custom_types.h"
#include "shared/protocol/messages/prompts.h"
#include "tests/support/sandbox/bare_client.h"

namespace vesk::sandbox {
namespace {

using enum OperationEventCode;
using testing::ElementsAre;
using testing::IsEmpty;

const Speaker kSmith{204, "试验铁匠"};

class SandboxFeatures : public testing::Test, PeerHost::Listener, PeerListener {
protected:
    // Runs once, before the first fixture is built, so the types and features are in place when a
    // client connects and aren't set up again for each test.
    static void SetUpTestSuite() {
        VeskProtocol::RegisterCustomTypes();
        SetUpFeatures();
    }
    // Both ends of the socket live on this thread, so nothing arrives unless they are serviced
    // here. The session exists only once OnConnect has run, and the player must enter it before a
    // test sends requests.
    SandboxFeatures() {
        peer_->Connect(Format("127.0.0.1:{0}", host_.Port()), kApplicationName);
        ServiceUntil([&] { return session.has_value(); });
        session->Enter(player);
    }

    // Goes straight to the session and not over the socket, so what a request does to notes can be
    // checked on the next line. Pushes do cross the socket and need Await.
    void Send(RequestCode code, ParameterTable arguments) { Dispatch(*session, code.With(std::move(arguments))); }
    // Extracting the push makes a second Await of the same code wait for a new one.
    ParameterTable Await(PushCode code) {
        ServiceUntil([&] { return pushes_.contains(code); });
        return pushes_.extract(code).mapped();
    }
    // The text is copied into the action, which may run long after the call. The order of notes is
    // the order in which actions ran.
    Action Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }

private:
    void ServiceUntil(const std::function<bool()>& done) {
        for (int tries = 0; !done(); ++tries) {
            // With 1 ms of sleep a try this gives up after at least 20 seconds, so a push that
            // never comes fails the test and doesn't hang it.
            if (tries == 20'000) throw std::runtime_error("it never happened");
            host_.Service();
            peer_->Service();
            std::this_thread::sleep_for(1ms);
        }
    }
    void OnConnect(PeerHost::ClientId client) override { session.emplace(host_, client, &HomeRealm()); }
    void OnRequest(PeerHost::ClientId, const OperationRequest&) override {}
    void OnDisconnect(PeerHost::ClientId) override {}
    void OnStatusChanged(PeerStatus) override {}
    void OnOperationResponse(const OperationResponse&) override {}
    // TakeFrom works on a copy because the event is const. A later push of the same code replaces
    // one that wasn't awaited, so only the newest can be read.
    void OnEvent(const EventData& event) override {
        EventData push = event;
        const PushCode code = PushCode::TakeFrom(push);
        pushes_[code] = push.Parameters;
    }

    // Declared ahead of the session, which is built on it, and so destroyed after it.
    PeerHost host_{*this, kApplicationName};
    std::unique_ptr<Peer> peer_ = MakeUdpPeer(*this, {.connect_timeout = 20s});
    std::map<PushCode, ParameterTable> pushes_;

protected:
    Player& player = AddPlayer(1, 1, "试验者", 1);
    std::optional<Session> session;
    std::vector<std::string> notes;
};

// A feature pushes a declared message; a code with a table made by hand does not compile, nor does a broadcast of one.
template <class... Arguments>
concept PushesToAPlayer = requires(Player& player, Arguments... arguments) { player.Push(arguments...); };
template <class... Arguments>
concept Broadcasts = requires(Arguments... arguments) { Broadcast(arguments...); };
// The positive checks give the negated ones their meaning: a concept that nothing satisfies would
// pass those too.
static_assert(PushesToAPlayer<push::界面_关闭全部>);
static_assert(!PushesToAPlayer<SubEventCode, ParameterTable>);
static_assert(!PushesToAPlayer<PushCode>);
static_assert(Broadcasts<push::界面_关闭全部>);
static_assert(!Broadcasts<PushCode, ParameterTable>);

TEST_F(SandboxFeatures, EachPromptsActionRunsOnceAndMayOpenTheNext) {
    Confirm(player, "标题", "正文", [&] { Confirm(player, "再问", "", Note("yes"), Note("no")); });
    EXPECT_EQ(Await(EventCode::OpenConfirmPanelEvent), (ParameterTable{{1, "正文"}, {2, "标题"}}));
    // The first true accepts the outer prompt and opens the second, false declines that one and
    // notes "no", and the last true finds no prompt waiting, so "yes" is never noted.
    for (const bool accepted : {true, false, true}) Send(OperationCode::ConfirmOperation, {{1, accepted}});

    TellStory(player, kSmith, {}, Note("replaced story"));
    const ParameterTable replaced = Await(SubEventCode::任务对话_展示);
    TellStory(player, kSmith, {{"来了？"}, {"来了。", true}}, Note("story"));
    const ParameterTable story = Await(SubEventCode::任务对话_展示);
    EXPECT_EQ(story.Rows(4).at(1), (ParameterTable{{1, "来了。"}, {2, true}}));
    // Answers the story that was replaced, with its own keys. Its action must not run, so notes
    // still hold only "no".
    Send(任务对话_完成, {{1, replaced[1]}, {2, replaced[5]}});
    EXPECT_THAT(notes, ElementsAre("no"));
    // The second completion finds the story already finished and adds nothing.
    for (int i = 0; i < 2; ++i) Send(任务对话_完成, {{1, story[1]}, {2, story[5]}});

    Quiz(player, kSmith, "问", {"甲", "乙"}, [&](size_t index) { notes.push_back(ToText(index)); });
    const ParameterTable quiz = Await(SubEventCode::答题任务);
    EXPECT_EQ(quiz[102], Value("乙"));
    // The choice comes back as the key its text had in the push: 102 held "乙", the second option,
    // so the action gets index 1. The repeated answer is ignored.
    for (int i = 0; i < 2; ++i) Send(答题任务_选择答案, {{1, quiz[1]}, {2, uint8_t{102}}});
    EXPECT_THAT(notes, ElementsAre("no", "story", "1"));
}

TEST_F(SandboxFeatures, MenusGatherTheEntriesOfOtherFeatures) {
    AddNpcMenuEntry(kSmith.name, "打造", [](Player&) { throw Refusal("矿石不足"); });
    // Registered under another name, so it must stay out of the smith's menu, which has two
    // entries: its own, then the added one.
    AddNpcMenuEntry("试验药商", "买药", [](Player&) {});
    OpenNpcMenu(player, kSmith, "叮叮当当", {{"闲聊", Note("chat")}});
    const std::vector<ParameterTable> entries = Await(EventCode::OpenNpcMenu).Rows(10);
    ASSERT_EQ(entries.size(), 2);
    // The added entry throws a Refusal, whose text reaches the player as a message. The menu
    // counts as answered all the same.
    Send(点击菜单, {{1, entries[1][1]}, {2, entries[1][3]}});
    EXPECT_EQ(Await(EventCode::OpenMessagePop)[1], Value("矿石不足"));
    Send(点击菜单, {{1, entries[0][1]}, {2, entries[0][3]}});
    EXPECT_THAT(notes, IsEmpty()) << "a menu closes with its first answer";

    OnItemMenu("200", [](Player& chooser, const ItemChoice& choice) { Toast(chooser, ToText(choice.amount)); });
    Send(道具_菜单调用, {{1, NewId()}, {2, "200"}, {4, 3}});
    EXPECT_EQ(Await(EventCode::OpenMessagePop)[1], Value("3"));
    // The action may come as text or as a byte: 200 finds the handler registered as "200". Without
    // key 4 the amount is 1.
    Send(道具_菜单调用, {{1, NewId()}, {2, uint8_t{200}}});
    EXPECT_EQ(Await(EventCode::OpenMessagePop)[1], Value("1"));
}

TEST_F(SandboxFeatures, TimersRunInOrderAndAPlayersOwnEndWithTheVisit) {
    player.After(5min, Note("after leaving"));
    // At minute 1 this sets a timer of the sandbox for minute 2. It must still run ahead of the
    // one for minute 3, though a single skip covers both.
    player.After(1min, [&] { After(1min, Note("second minute")); });
    After(3min, Note("third minute"));
    SkipTime(4min);
    // Entering again at minute 4 ends the earlier visit, and with it the player's timer for minute
    // 5. The next skip reaches minute 8 and must note nothing.
    session->Enter(player);
    SkipTime(4min);
    EXPECT_THAT(notes, ElementsAre("second minute", "third minute"));
}

TEST_F(SandboxFeatures, AGuideStepIsWaitedForOnceAndNeverInPortrait) {
    ShowGuide(player, {901, "点这里"}, Note("acknowledged"));
    EXPECT_THAT(notes, IsEmpty());
    Send(新手指引_我知道了, {{1, Await(SubEventCode::新手指引)[1]}});
    session->portrait = true;
    // In portrait the action runs at once, with no acknowledgement.
    ShowGuide(player, {902, "竖屏"}, Note("portrait"));

    session->portrait = false;
    Player& next_run = Players().emplace_back();
    // Carries the saved state into another Player, so step 901 counts as seen and its action runs
    // without waiting.
    next_run.Restore(player.Save());
    session->Enter(next_run);
    ShowGuide(next_run, {901, "点这里"}, Note("seen in an earlier run"));
    EXPECT_THAT(notes, ElementsAre("acknowledged", "portrait", "seen in an earlier run"));
}

TEST(SandboxSystemScreens, GetTheirAnswers) {
    test::Sandbox sandbox;
    test::BareClient client(sandbox, "demo");
    client.Send(帮助中心_获取分类);
    client.Send(帮助中心_获取内容, {{1, client.Await(SubEventCode::帮助中心_获取分类).Rows(1).at(0)[1]}});
    EXPECT_FALSE(client.Await(SubEventCode::帮助中心_获取内容).Read<std::string>(1).empty());

    client.Send(活动_Tap_List);
    const ParameterTable activity = client.Await(SubEventCode::活动_Tap_List).Rows(1).at(0);
    client.Send(活动_Tap_调用, {{1, activity[1]}, {2, "union"}});
    // The call is answered with the list again, in which key 4 has gone up by one.
    EXPECT_EQ(client.Await(SubEventCode::活动_Tap_List).Rows(1).at(0)[4], Value(activity.Read<int32_t>(4) + 1));

    client.Send(红点_点击红点, {{1, uint8_t{3}}});
    sandbox.SkipTime(std::chrono::days(1));
    client.Send(红点_点击红点, {{1, uint8_t{4}}});
    // The pushes are read in order: nothing clicked yet, then 3, then 4 alone, because the skipped
    // day starts the list anew.
    for (const List& clicked : {List{}, List{uint8_t{3}}, List{uint8_t{4}}}) {
        EXPECT_EQ(client.Await(SubEventCode::红点_今日已点击列表)[1], Value(clicked));
    }

    sandbox.Call("offer-update");
    client.Send(渠道版客户端_检查更新);
    EXPECT_EQ(client.Await(SubEventCode::渠道版客户端_提示更新).size(), 3);
}

}  // namespace
}  // namespace vesk::sandbox
