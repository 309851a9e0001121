/*
 * Checks `ClipPlayer` and the `ClipState` that `Play` returns: when events and end callbacks fire,
 * and what pausing, switching clips and destruction do to them. Event times are fractions of the
 * clip's length. `Note` makes callbacks that write a word to `calls`, which the tests compare in
 * order.
 */
#include "engine/motion/clip.h"

#include "engine/core/clock.h"
#include "tests/support/engine/engine_test.h"

namespace vesk {
namespace {

using testing::ElementsAre;

class ClipTest : public test::EngineTest {
protected:
    std::function<void()> Note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }

    const Clip strike{.name = "strike", .length = 0.4f, .marks = {0.5f}};
    const Clip sway{.name = "sway", .length = 0.4f, .loops = true};
    ClipPlayer& player = Spawn<ClipPlayer>();
    std::vector<std::string> calls;
};

TEST_F(ClipTest, EventsCrossedInOneStepFireInOrderAndThenTheEnd) {
    ClipState& state = player.Play(strike);
    state.AddEndCallback(Note("end"));
    for (const auto& [time, name] :
         {std::pair{1.0f, "last"}, {0.5f, "first hit"}, {0.5f, "second hit"}, {0.0f, "start"}}) {
        state.AddEvent(time, Note(name));
    }
    // At triple speed the 0.2 seconds count as 0.6, more than the whole clip, so a single step
    // crosses all the events. They were added out of order; the two at 0.5 keep the order of
    // adding.
    Clock::SetTimeScale(3);
    engine.Step(0.2);
    Step(20);
    EXPECT_THAT(calls, ElementsAre("start", "first hit", "second hit", "last", "end"));
}

TEST_F(ClipTest, AnEndCallbackAddedToAFinishedClipStillFires) {
    player.Play(strike);
    Step(10);
    ASSERT_TRUE(player.Current()->IsFinished());
    // The callback waits for the next step and does not run inside `AddEndCallback`.
    player.Play(strike).AddEndCallback(Note("late"));
    EXPECT_TRUE(calls.empty());
    Step();
    EXPECT_THAT(calls, ElementsAre("late"));
}

TEST_F(ClipTest, ALoopFiresItsEventsInEveryPlayAndPausesWhileDisabled) {
    ClipState& state = player.Play(sway);
    state.AddEvent(0.5f, Note("step"));
    // A step is 0.04 seconds, so 27 steps make 2.7 plays and cross the middle three times. Had the
    // clip run on while inactive, 5 steps would have added half a play to the 0.7.
    Step(27);
    EXPECT_EQ(calls.size(), 3u);
    player.Object().SetActive(false);
    Step(5);
    player.Object().SetActive(true);
    EXPECT_NEAR(state.NormalizedTime(), 0.7f, 1e-4);
}

TEST_F(ClipTest, AClipKeepsItsStateAndStartsOverAfterAnother) {
    ClipState& state = player.Play(strike);
    Step(3);
    // One step is half of the 0.08 second fade, hence the weight of 0.5.
    player.Play(sway, 0.08f);
    Step();
    EXPECT_FLOAT_EQ(player.Weight(), 0.5f);
    EXPECT_EQ(&player.Play(strike), &state);
    EXPECT_EQ(state.NormalizedTime(), 0);
    // The event comes from the clip's own mark and is still there after the restart.
    EXPECT_EQ(state.Events().front().normalized_time, 0.5f);
}

TEST_F(ClipTest, AnEventMayClearTheEventsAndDestroyThePlayer) {
    ClipState& state = player.Play(strike);
    // Both events are crossed in the same step, so the second still fires after the first has
    // cleared the list. The end callback does not, as the player is gone.
    state.AddEvent(0.1f, [&] {
        state.ClearEvents();
        player.Object().Destroy();
    });
    state.AddEvent(0.1f, Note("same moment"));
    state.AddEndCallback(Note("end"));
    Step(20);
    EXPECT_THAT(calls, ElementsAre("same moment"));
}

}  // namespace
}  // namespace vesk
