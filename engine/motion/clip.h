#pragma once

#include <map>

#include "engine/scene/component.h"

namespace vesk {

/// An animation's timing. What it looks like is up to whoever draws the object.
struct Clip {
    std::string name;
    float length = 1;  ///< scaled seconds
    bool loops = false;
    float fade = 0.25f;  ///< how long it takes over from the clip before it
    /// Moments that matter, such as that of a blow, from 0 to 1. They are its state's first events.
    std::vector<float> marks;
};

/// How far one clip has been played on one player. It lasts as long as the player, however often the clip is played.
class ClipState final : public Owner {
public:
    struct Event {
        float normalized_time;
        std::function<void()> call;
    };

    explicit ClipState(const Clip& clip);

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    bool Loops() const { return loops_; }
    /// From 0 to 1; a loop starts over.
    float NormalizedTime() const;
    bool IsFinished() const { return finished_; }
    void Restart();

    /// In order of time. They fire in every play until they are cleared.
    const std::vector<Event>& Events() const { return events_; }
    /// After those that are set for the same time.
    void AddEvent(float normalized_time, std::function<void()> call);
    void ClearEvents() { events_.clear(); }

    /// Called once, when the clip reaches its end, or in the next step if it is there already.
    void AddEndCallback(std::function<void()> call) { end_callbacks_.push_back(std::move(call)); }
    void ClearEndCallbacks() { end_callbacks_.clear(); }

private:
    friend class ClipPlayer;
    void Advance(float seconds);
    void CallEnd();

    std::string name_;
    float length_;
    bool loops_;
    double time_ = 0;
    bool started_ = false;
    bool finished_ = false;
    std::vector<Event> events_;
    std::vector<std::function<void()>> end_callbacks_;
};

/// Plays one clip at a time, on the scaled clock. It pauses while it is disabled.
class ClipPlayer final : public Component {
public:
    /// The clip starts from its beginning, unless it is the current one already.
    ClipState& Play(const Clip& clip) { return Play(clip, clip.fade); }
    ClipState& Play(const Clip& clip, float fade_seconds);
    ClipState& StateOf(const Clip& clip);

    /// Null before the first play.
    ClipState* Current() const { return current_; }
    /// How far the current clip has taken over, from 0 to 1.
    float Weight() const { return weight_; }

private:
    void OnCreated() override;
    void Step();

    std::map<std::string, ClipState> states_;
    ClipState* current_ = nullptr;
    float weight_ = 1;
    float fade_seconds_ = 0;
};

}  // namespace vesk
