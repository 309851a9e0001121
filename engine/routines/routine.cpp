/*
 * Runs coroutines in slices, frame by frame. Start lists a run and advances it at once; Resume
 * later asks which waits are over and advances those. A run keeps a stack of coroutines, innermost
 * last: awaiting a child pushes it, awaiting a Wait stores the condition. Both reach the run
 * through `current`, which is set while Advance is on the call stack, so they have to happen
 * inside it.
 */
#include "engine/routines/routine.h"

#include "engine/core/clock.h"
#include "foundation/log/log.h"

namespace vesk {

/// One started routine with the children that it is awaiting.
struct RoutineRun {
    struct Level {
        std::coroutine_handle<Routine::Promise> coroutine;
        int64_t first_frame;
    };

    explicit RoutineRun(Routine routine) : root(std::move(routine)) { Push(*root); }

    void Push(const Routine& routine) { stack.push_back({routine.handle_, Clock::Frame()}); }
    void WaitFor(Wait next) {
        wait = std::move(next);
        waiting_since = Clock::Frame();
    }
    bool IsDue(bool end_of_frame) const {
        if (ended || wait.end_of_frame != end_of_frame) return false;
        // An end-of-frame wait may end in the frame it began. The others need a later one: begun
        // in frame 7, they are first asked in frame 8.
        return end_of_frame || (waiting_since < Clock::Frame() && (!wait.is_over || wait.is_over()));
    }
    void Advance();

    std::optional<Routine> root;
    // Borrowed handles: each coroutine's frame belongs to the Routine object that was started or
    // awaited.
    std::vector<Level> stack;
    Wait wait;
    int64_t waiting_since = 0;
    bool ended = false;
};

namespace {

/// Ended runs stay here until the scheduler's next pass, so none is freed while it is on the call stack.
std::vector<std::shared_ptr<RoutineRun>> runs;
RoutineRun* current = nullptr;

Wait Timed(double (*now)(), float seconds) {
    // Negated so that a NaN time ends the wait instead of holding it for good.
    return Until([now, end = now() + seconds - Clock::kTolerance] { return !(now() < end); });
}

}  // namespace

void RoutineRun::Advance() {
    RoutineRun* const outer = std::exchange(current, this);
    while (!ended) {
        const size_t depth = stack.size();
        // Copied, since the resume may push a child and move the stack's storage.
        const Level level = stack.back();
        level.coroutine.resume();
        if (stack.size() > depth) continue;  // it awaits a child, which runs at once
        if (!level.coroutine.done()) break;

        stack.pop_back();
        if (stack.empty()) {
            ended = true;
            // Rethrows the root's error here, as it has no parent to receive it. A child's error
            // reaches its parent when that resumes.
            Guarded("a routine", [this] { root->await_resume(); });
        } else if (level.first_frame == Clock::Frame()) {
            // A child begun and ended in frame 7 lets its parent go on in frame 8; one that ends
            // in frame 9 lets it go on at once.
            WaitFor(NextFrame());
            break;
        }
    }
    current = outer;
}

void Wait::await_suspend(std::coroutine_handle<>) {
    current->WaitFor(*this);
}

Wait NextFrame() {
    return {};
}
Wait EndOfFrame() {
    return {.end_of_frame = true};
}
Wait Seconds(float seconds) {
    return Timed(Clock::Time, seconds);
}
Wait RealSeconds(float seconds) {
    return Timed(Clock::RealTime, seconds);
}
Wait Until(std::function<bool()> condition) {
    return {std::move(condition)};
}

void Routine::await_suspend(std::coroutine_handle<>) {
    current->Push(*this);
}

void Routine::await_resume() const {
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

bool RoutineHandle::IsRunning() const {
    const auto run = run_.lock();
    return run && !run->ended;
}

void RoutineHandle::Stop() {
    // Sets just the flag; a later pass of Resume drops the run from the list.
    if (const auto run = run_.lock()) run->ended = true;
}

Wait RoutineHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle routines::Start(Routine routine) {
    const auto run = std::make_shared<RoutineRun>(std::move(routine));
    runs.push_back(run);
    run->Advance();
    return RoutineHandle(run);
}

void routines::Resume(bool end_of_frame, void (*before_each)()) {
    // Those started during this pass wait for the next; the copy also frees the ended ones last.
    const auto pass = runs;
    for (const auto& run : pass) {
        bool due = false;
        if (!Guarded("a routine's wait", [&] { due = run->IsDue(end_of_frame); })) run->ended = true;
        if (!due) continue;
        before_each();
        run->Advance();
    }
    std::erase_if(runs, [](const auto& run) { return run->ended; });
}

void routines::StopAll() {
    for (const auto& run : std::exchange(runs, {})) run->ended = true;
}

}  // namespace vesk
