/*
 * Checks when routines resume, stop and fail. An actor's routines write what they did and the
 * frame they did it in to a shared trace, so the expected lists fix both order and timing. Each
 * test starts routines, runs frames and compares the trace; the word zombie marks lines that must
 * not be reached.
 */
#include "engine/assets/assets.h"
#include "engine/core/clock.h"
#include "engine/platform/web_call.h"
#include "foundation/text/strings.h"
#include "tests/engine/probe.h"

namespace vesk::test {
namespace {

using RoutineTest = TracingTest;

struct Actor : Component {
    explicit Actor(Trace* trace) : trace(trace) {}
    void Note(std::string_view what) { trace->push_back(Format("{0}@{1}", what, Clock::Frame())); }

    // The text is taken by value because the routine outlives the call: a reference could dangle
    // by the time the wait is over.
    Routine NoteAfter(Wait wait, std::string what) {
        co_await wait;
        Note(what);
    }
    Routine Idle() {
        Note("child");
        co_return;
    }
    Routine Parent() {
        co_await Idle();
        Note("parent");
        co_await NoteAfter(NextFrame(), "slow child");
        Note("parent");
    }
    Routine Restart(bool wait_first) {
        if (wait_first) co_await NextFrame();
        // Stopping does not cut off the code that is running: the routine goes on to its next
        // co_await and is not resumed after it. The successor starts after the stop and so is
        // spared.
        StopAllRoutines();
        StartRoutine(NoteAfter(NextFrame(), "successor"));
        Note("runs on");
        co_await NextFrame();
        Note("zombie");
    }
    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
    Routine AwaitFailure() {
        co_await Fail();
        Note("zombie");
    }
    Routine Create() {
        co_await NextFrame();
        // The new probe must have its first activation before the wait for the end of this same
        // frame is over.
        Object().Add<Probe>(trace, "made ");
        co_await EndOfFrame();
        Note("end of frame");
        co_await Assets::Instantiate("probe");
        Note("loaded");
    }
    Routine Fetch() { Note((co_await WebCall({.url = "http://host/a"})).body); }

    Trace* trace;
};

TEST_F(RoutineTest, WaitsFollowTheirClocks) {
    Actor& actor = Spawn<Actor>(&trace);
    Clock::SetTimeScale(2);
    actor.StartRoutine(actor.NoteAfter(Seconds(0), "zero"));
    actor.StartRoutine(actor.NoteAfter(Seconds(0.4f), "scaled"));
    actor.StartRoutine(actor.NoteAfter(RealSeconds(0.4f), "real"));
    actor.StartRoutine(actor.Fetch());
    Step(2);
    http.Answer("/a", {200, "body"});
    Step(10);
    // Frames last 0.04 seconds. At double speed 0.4 scaled seconds are over after 5 frames, while
    // 0.4 real seconds take 10. A wait of zero still lasts until the next frame.
    EXPECT_THAT(trace, ElementsAre("zero@1", "body@3", "scaled@5", "real@10"));
}

TEST_F(RoutineTest, AwaitingAChildTakesAtLeastAFrame) {
    Actor& actor = Spawn<Actor>(&trace);
    actor.StartRoutine(actor.Parent());
    Step(3);
    // Idle ends at once in frame 0, yet its parent resumes in frame 1. A child that has itself
    // waited lets its parent go on in the same frame.
    EXPECT_THAT(trace, ElementsAre("child@0", "parent@1", "slow child@2", "parent@2"));
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndStartASuccessor) {
    Actor& actor = Spawn<Actor>(&trace);
    actor.StartRoutine(actor.Restart(false));
    Step(2);
    actor.StartRoutine(actor.Restart(true));
    Step(3);
    EXPECT_THAT(trace, ElementsAre("runs on@0", "successor@1", "runs on@3", "successor@4"));
}

TEST_F(RoutineTest, ARoutineEndsWithItsHostAndKeepsItsOwnObjectSafe) {
    Actor &actor = Spawn<Actor>(&trace), &disabled = Spawn<Actor>(&trace);
    // The host of a routine is the component that starts it, not the one whose method it is. This
    // one goes on after the actor is destroyed and still writes through it.
    Spawn<Host>().StartRoutine(actor.NoteAfter(Seconds(0.1f), "elsewhere"));
    actor.StartRoutine(actor.NoteAfter(NextFrame(), "zombie"));
    disabled.StartRoutine(disabled.NoteAfter(NextFrame(), "zombie"));
    actor.Object().Destroy();
    disabled.SetEnabled(false);
    // Enabling the component again does not bring back the routines that disabling it ended.
    disabled.SetEnabled(true);
    Step(4);
    EXPECT_THAT(trace, ElementsAre("elsewhere@3"));
}

TEST_F(RoutineTest, AChildsErrorEndsTheRoutineAndIsLoggedOnce) {
    Actor& actor = Spawn<Actor>(&trace);
    const RoutineHandle routine = actor.StartRoutine(actor.AwaitFailure());
    Step(3);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_EQ(log.TakeErrors("boom"), 1u);
}

TEST_F(RoutineTest, AnObjectMadeInMidFrameStartsBeforeItsCreatorResumes) {
    Assets::AddTemplate("probe", [&](SceneObject& object) { object.Add<Probe>(&trace, "loaded "); });
    Actor& actor = Spawn<Actor>(&trace);
    actor.StartRoutine(actor.Create());
    Step(2);
    // Keeps the first activations and the actor's own lines, which carry an @, and drops the
    // probes' other hooks.
    std::erase_if(trace, [](const std::string& line) { return !Contains(line, "first") && !Contains(line, "@"); });
    EXPECT_THAT(trace, ElementsAre("made first", "end of frame@1", "loaded first", "loaded@2"));
}

}  // namespace
}  // namespace vesk::test
