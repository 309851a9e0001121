/*
 * Turns elapsed time into clip events and end callbacks. A player keeps one state for each clip
 * name and, in the animate phase, advances only the current one, which fires the events it
 * crosses. After that it runs the end callbacks of every finished state, current or not.
 */
#include "engine/motion/clip.h"

#include "engine/core/clock.h"
#include "engine/core/frame.h"

namespace vesk {

ClipState::ClipState(const Clip& clip) : name_(clip.name), length_(clip.length), loops_(clip.loops) {
    if (!(length_ > 0)) throw std::invalid_argument("a clip needs a length");
    for (const float mark : clip.marks) AddEvent(mark, {});
}

float ClipState::NormalizedTime() const {
    const double plays = time_ / length_;
    return static_cast<float>(loops_ ? plays - std::floor(plays) : std::min(plays, 1.0));
}

void ClipState::Restart() {
    time_ = 0;
    started_ = finished_ = false;
}

void ClipState::AddEvent(float normalized_time, std::function<void()> call) {
    normalized_time = std::clamp(normalized_time, 0.0f, 1.0f);
    const auto after = std::ranges::upper_bound(events_, normalized_time, {}, &Event::normalized_time);
    events_.insert(after, {normalized_time, std::move(call)});
}

void ClipState::Advance(float seconds) {
    if (finished_) return;
    const bool from_start = !std::exchange(started_, true);
    // Both ends of the span get the tolerance, so an event that rounding left just short fires now
    // and not again in the next step. In a looping clip of length 2, going from 1.9 to 2.6 spans
    // 0.95 to 1.3 plays, so a mark at 0.25 fires as 1.25.
    const double from = from_start ? 0 : (time_ + Clock::kTolerance) / length_;
    time_ += seconds;
    const double to = (time_ + Clock::kTolerance) / length_;
    finished_ = !loops_ && to >= 1;

    // An event may change the events or restart the clip, so those that were crossed are listed first.
    std::vector<std::function<void()>> crossed;
    for (double play = std::floor(from); play <= (loops_ ? to : 0); ++play) {
        for (const Event& event : events_) {
            const double at = play + event.normalized_time;
            if ((from_start || at > from) && at <= to && event.call) crossed.push_back(event.call);
        }
    }
    for (const auto& call : crossed) Guarded("a clip's event", call);
}

void ClipState::CallEnd() {
    if (!finished_) return;
    // The list is emptied before the calls, so a callback added by one of them waits for the next
    // step.
    for (const auto& call : std::exchange(end_callbacks_, {})) Guarded("a clip's end", call);
}

ClipState& ClipPlayer::Play(const Clip& clip, float fade_seconds) {
    ClipState& state = StateOf(clip);
    if (&state == current_) return state;
    // With no clip to take over from, or no fade, the weight is 1 at once, which also keeps `Step`
    // from dividing by zero.
    weight_ = current_ && fade_seconds > 0 ? 0 : 1;
    fade_seconds_ = fade_seconds;
    current_ = &state;
    state.Restart();
    return state;
}

ClipState& ClipPlayer::StateOf(const Clip& clip) {
    // Map entries stay where they are, so `current_` and the references handed out hold while
    // others are added. A name seen before keeps the length of its first clip.
    return states_.try_emplace(clip.name, clip).first->second;
}

void ClipPlayer::OnCreated() {
    FramePhases::Animate.Listen(this, &ClipPlayer::Step);
}

void ClipPlayer::Step() {
    if (!IsEnabled() || !current_) return;
    if (weight_ < 1) weight_ = std::min(weight_ + Clock::DeltaTime() / fade_seconds_, 1.0f);
    current_->Advance(Clock::DeltaTime());
    for (auto& [name, state] : states_) state.CallEnd();
}

}  // namespace vesk
