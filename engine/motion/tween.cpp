/*
 * Runs chains of timed steps against a target. The list from `Playing` owns each state while
 * `Tween` objects refer to it weakly, so once the list drops it, calls on the tween do nothing.
 * The methods that add a step all go through `Run`, which places it on the tween's own timeline,
 * and `Step` moves that timeline on. A tween ends when its steps are done, it is killed, its
 * target is gone or a step fails.
 */
#include "engine/motion/tween.h"

#include "engine/core/clock.h"
#include "engine/core/statics.h"

namespace vesk {
namespace {

// Each curve leads from 0 to 1, but `OutBack` overshoots on its way: at 0.5 it gives 1 + 0.25 *
// (1.7 - 2.7 * 0.5) = 1.0875.
float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.7f;
    const float left = 1 - t;
    switch (ease) {
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - left * left;
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::OutBack:
            return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
        case Ease::Linear:
            break;
    }
    return t;
}

}  // namespace

struct Tween::State {
    struct Step {
        double start, seconds;
        Ease ease;
        std::function<void(float)> apply;
        bool done = false;
    };

    bool IsPlaying() const { return !killed && target; }

    void Advance() {
        time += Clock::DeltaTime();
        bool all_done = true;
        // The size is read afresh each time, so a step appended by another still counts before the
        // tween is judged done.
        for (size_t i = 0; i < steps.size() && IsPlaying(); ++i) {
            Step& step = steps[i];
            const double elapsed = time - step.start;
            if (!step.done && elapsed + Clock::kTolerance >= 0) {
                // A step without length is done as soon as it is due, so the division below never
                // sees zero.
                step.done = elapsed + Clock::kTolerance >= step.seconds;
                step.apply(step.done ? 1 : Eased(step.ease, static_cast<float>(std::max(elapsed, 0.0) / step.seconds)));
            }
            all_done = all_done && step.done;
        }
        killed = killed || all_done;
    }

    Handle<const Owner> target;
    std::deque<Step> steps;  // a step may append another
    double time = 0, length = 0;
    bool joins = false;
    bool killed = false;
};

std::vector<std::shared_ptr<Tween::State>>& Tween::Playing() {
    static Static<std::vector<std::shared_ptr<State>>> playing;
    return playing;
}

Tween::Tween(const Owner& target) {
    // A tween that still has no steps at the next `Step` counts as done and ends, so they must be
    // added before then.
    state_ = Playing().emplace_back(std::make_shared<State>(State{target}));
}

template <class T, class Get, class Set>
Tween& Tween::Towards(T to, float seconds, Ease ease, Get get, Set set) {
    // The start is read at the first call, not when the step is added, since earlier steps may
    // still change the value. At a share of 1, `to` is set as it is, free of rounding.
    const auto apply = [=, from = std::optional<T>()](float share) mutable {
        if (!from) from = get();
        set(share == 1 ? to : *from + (to - *from) * share);
    };
    return Run(seconds, apply, ease);
}

Tween& Tween::Move(SceneObject& object, Vec3 position, float seconds, Ease ease) {
    const auto moved = Share(object);
    return Towards(
        position, seconds, ease, [moved] { return moved->Position(); }, [moved](Vec3 at) { moved->SetPosition(at); });
}

Tween& Tween::MoveLocal(SceneObject& object, Vec3 position, float seconds, Ease ease) {
    const auto moved = Share(object);
    return Towards(
        position, seconds, ease, [moved] { return moved->LocalPosition; },
        [moved](Vec3 at) { moved->LocalPosition = at; });
}

Tween& Tween::Scale(SceneObject& object, Vec3 scale, float seconds, Ease ease) {
    const auto scaled = Share(object);
    return Towards(
        scale, seconds, ease, [scaled] { return scaled->LocalScale; },
        [scaled](Vec3 now) { scaled->LocalScale = now; });
}

Tween& Tween::Fade(Property<float>& value, float to, float seconds, Ease ease) {
    return Towards(to, seconds, ease, [&value] { return *value; }, [&value](float now) { value = now; });
}

Tween& Tween::Fade(float& value, float to, float seconds, Ease ease) {
    return Towards(to, seconds, ease, [&value] { return value; }, [&value](float now) { value = now; });
}

Tween& Tween::Run(float seconds, std::function<void(float)> apply, Ease ease) {
    if (const auto state = state_.lock()) {
        // A joining step shares the start of the last one; any other begins at the latest end so
        // far. Move for 0.3, With, Fade for 0.5 and Pause for 0.1 start at 0, 0 and 0.5, and the
        // length becomes 0.6.
        const bool joins = std::exchange(state->joins, false) && !state->steps.empty();
        const double start = joins ? state->steps.back().start : state->length;
        const double length = seconds > 0 ? seconds : 0;
        state->steps.push_back({start, length, ease, std::move(apply)});
        state->length = std::max(state->length, start + length);
    }
    return *this;
}

Tween& Tween::Pause(float seconds) {
    return Run(seconds, [](float) {});
}

Tween& Tween::Call(std::function<void()> call) {
    return Run(0, [call = std::move(call)](float) { call(); });
}

Tween& Tween::With() {
    if (const auto state = state_.lock()) state->joins = true;
    return *this;
}

bool Tween::IsPlaying() const {
    const auto state = state_.lock();
    return state && state->IsPlaying();
}

void Tween::Kill() {
    if (const auto state = state_.lock()) state->killed = true;
}

Wait Tween::operator co_await() const {
    // The copy refers to the state weakly, so waiting doesn't keep the tween alive, and a kill or
    // a lost target ends the wait too.
    return Until([tween = *this] { return !tween.IsPlaying(); });
}

void Tween::Step() {
    // This is a copy, since a step may start a tween and so grow the list; the new one first
    // advances in the next pass.
    const auto pass = Playing();
    for (const auto& state : pass) {
        if (!state->IsPlaying()) continue;
        const auto pin = state->target->Pin();
        if (!Guarded("a tween", [&] { state->Advance(); })) state->killed = true;
    }
    std::erase_if(Playing(), [](const auto& state) { return !state->IsPlaying(); });
}

}  // namespace vesk
