// The maps, the NPCs and the tasks, as a client hears of them.

#include "shared/codes/activity_codes.h"
#include "shared/model/avatars.h"
#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

using namespace std::chrono_literals;
using enum OperationEventCode;

class SandboxWorld : public testing::Test {
protected:
    // The members are built before this body runs, so the hero is already connected when the
    // streets are emptied. SandboxStrollers below does without the fixture and expects the
    // walkers.
    SandboxWorld() { sandbox.Call("empty-streets"); }

    // Reports the map as loaded, as a client does; the tests wait for the hero and for other
    // avatars only after this. The map's own message is returned for checks.
    static ParameterTable LoadMap(BareClient& client) {
        const ParameterTable map = client.Await(SubEventCode::加载地图);
        client.Send(地图加载完成);
        return map;
    }
    // Passes over avatars of other names, so a test need not know who else is on the map or in
    // what order they are sent.
    static MmoClientItem AwaitAvatar(BareClient& client, const std::string& name) {
        for (;;) {
            const auto avatar = client.Await(SubEventCode::Mmo_实例_添加).Read<MmoClientItem>(1);
            if (avatar.Name == name) return avatar;
        }
    }
    /// Answers the order to walk as a client does, and gives it.
    ParameterTable Obey() {
        const ParameterTable order = hero.Await(EventCode::SetDestination);
        hero.Send(OperationCode::SetDestination, {{1, order[1]}});
        // An empty id means a walk to a mere place, for which no arrival is reported. Otherwise
        // the target's id is sent back.
        if (!order.Read<ObjectId>(2).IsEmpty()) hero.Send(抵达目标, {{1, order[2]}});
        return order;
    }
    void HearStory() {
        const ParameterTable story = hero.Await(SubEventCode::任务对话_展示);
        // The answer repeats two values of the story just shown, so a story has to be awaited
        // before it can be completed.
        hero.Send(任务对话_完成, {{1, story[1]}, {2, story[5]}});
    }
    /// Jumps to a step of the story, and taps its row.
    void Follow(int32_t step) {
        LoadMap(hero);
        // The row sent at login must be taken off first; otherwise the wait after the jump would
        // return that old row and tap the wrong task.
        hero.Await(SubEventCode::TaskBarAdd);
        sandbox.Call("story-step", {{1, step}});
        hero.Send(活动_调用, {{1, hero.Await(SubEventCode::TaskBarAdd)[1]}});
    }
    // Also serves to use up a row that a test does not care about.
    std::string NextTask() { return hero.Await(SubEventCode::TaskBarAdd).Read<std::string>(4); }

    Sandbox sandbox;
    BareClient hero{sandbox, "demo"};
};

TEST_F(SandboxWorld, SendsTheMapAndThenTheHero) {
    const ParameterTable map = LoadMap(hero);
    const ParameterTable batch = hero.Await(SubEventCode::Mmo_设置主控);
    EXPECT_EQ(map[1], Value(uint8_t{18}));
    EXPECT_EQ(batch.Read<MmoClientItem>(1).Id, sandbox.Find().id);
    EXPECT_EQ(batch[2], Value(List{}));
    EXPECT_EQ(batch[4], map[2]);
    EXPECT_FALSE(batch.Contains(5));
    EXPECT_EQ(hero.Await(SubEventCode::角色_详情)[5], Value(36));
}

TEST_F(SandboxWorld, PlayersSeeEachOtherComeWalkAndGo) {
    LoadMap(hero);
    BareClient other(sandbox, "friend");
    LoadMap(other);
    AwaitAvatar(other, Sandbox::kDemoCharacter);
    const ObjectId id = AwaitAvatar(hero, Sandbox::kFriendCharacter).Id;

    // A report on the way to a destination is not passed on; one that turns away from it is.
    other.Send(OperationCode::SetDestination, {{1, Vector{10, 10}}});
    // Of the three reports the hero hears two: the destination {10, 10} and the turn to {20, 12}.
    // The exact comparisons below would fail if {12, 12} came between them.
    other.Send(OperationCode::MapUpdatePosition, {{1, Vector{12, 12}}, {2, ObjectId::Empty}});
    other.Send(OperationCode::MapUpdatePosition, {{1, Vector{20, 12}}, {2, ObjectId::Empty}});
    EXPECT_EQ(hero.Await(SubEventCode::Mmo_实例_移动), (ParameterTable{{1, id}, {2, Vector{10, 10}}}));
    EXPECT_EQ(hero.Await(SubEventCode::Mmo_实例_移动), (ParameterTable{{1, id}, {2, Vector{20, 12}}}));

    // The hero stays behind, and must be told to remove the id it learned when the friend
    // appeared.
    other.Send(OperationCode::TriggerTeleport, {{1, 1}});
    EXPECT_EQ(LoadMap(other)[1], Value(uint8_t{1}));
    AwaitAvatar(other, "陶村长");
    EXPECT_EQ(hero.Await(SubEventCode::Mmo_实例_删除), (ParameterTable{{1, id}}));
}

TEST_F(SandboxWorld, AnErrandIsTakenFromAMenuAndDropped) {
    LoadMap(hero);
    // Uses up the row from login, so that the next TaskBarAdd is the errand's.
    NextTask();
    hero.Send(抵达目标, {{1, AwaitAvatar(hero, "荀主簿").Id}});
    const ParameterTable menu = hero.Await(EventCode::OpenNpcMenu);
    for (const ParameterTable& entry : menu.Rows(10)) {
        // The entry is found by its label, and the other two values of its row are sent back as
        // they came.
        if (entry[2] == Value("领取委托")) hero.Send(点击菜单, {{1, entry[1]}, {2, entry[3]}});
    }
    const ParameterTable row = hero.Await(SubEventCode::TaskBarAdd);
    EXPECT_EQ(row[5], Value(true));
    hero.Send(放弃任务, {{1, row[1]}});
    // Giving up a task takes two steps: the row is deleted after the confirmation.
    hero.Send(OperationCode::ConfirmOperation, {{1, true}});
    EXPECT_EQ(hero.Await(SubEventCode::TaskBarDelete), (ParameterTable{{1, 1}}));
}

TEST_F(SandboxWorld, AQuizIsAskedUntilItIsAnswered) {
    Follow(4);
    Obey();
    HearStory();
    // A is the wrong answer and B the right one. The question is awaited before both answers, so
    // the test hangs on it being asked a second time.
    for (const QuestionFlag answer : {QuestionFlag::A, QuestionFlag::B}) {
        hero.Send(答题任务_选择答案, {{1, hero.Await(SubEventCode::答题任务)[1]}, {2, answer}});
    }
    EXPECT_EQ(hero.Await(SubEventCode::礼物提示框)[2], Value("体力药水 ×1"));
    EXPECT_EQ(NextTask(), "到演武场试招");
}

TEST_F(SandboxWorld, ATaskLeadsThroughATeleporterToAProgressBar) {
    Follow(7);
    // The order leads to the teleporter, so it names no one to arrive at. After the change of map
    // a new order follows, and that one has 阿桃 as its target.
    EXPECT_TRUE(Obey().Read<ObjectId>(2).IsEmpty());
    hero.Send(OperationCode::TriggerTeleport, {{1, 1}});
    LoadMap(hero);
    EXPECT_EQ(Obey().Read<ObjectId>(2), AwaitAvatar(hero, "阿桃").Id);
    HearStory();
    EXPECT_EQ(hero.Await(SubEventCode::任务进度条_开始)[2], Value("采集黄芪"));
    hero.Send(任务进度条_完成);
    EXPECT_EQ(NextTask(), "赶走拦路山贼");
}

TEST(SandboxStrollers, WalkAndTalk) {
    Sandbox sandbox;
    BareClient hero(sandbox, "demo");
    hero.Send(地图加载完成);
    hero.Await(SubEventCode::Mmo_设置主控);
    // Thirty steps of a second give the strollers many turns to act, where one long jump might
    // count as a single one.
    for (int beat = 0; beat < 30; ++beat) sandbox.SkipTime(1s);
    EXPECT_FALSE(hero.Await(SubEventCode::Mmo_实例_移动).Read<Vector>(2).IsZero());
    EXPECT_FALSE(hero.Await(SubEventCode::Mmo_普通喊话).Read<std::string>(2).empty());
}

}  // namespace
}  // namespace vesk::test
