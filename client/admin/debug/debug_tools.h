#pragma once

#include <functional>

#include "client/net/network_factory.h"
#include "engine/assets/assets.h"
#include "engine/binding/command.h"
#include "engine/binding/list.h"
#include "engine/binding/property.h"
#include "engine/binding/sources.h"
#include "engine/core/clock.h"
#include "engine/core/geometry.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/views/widgets.h"

// Small tools of the developers' test scenes: a frame-rate meter, the debug buttons, the browser of battle effects and
// the binding test. None of them is on a player's road.

namespace vesk {

/// Waits on the real clock, whatever the time scale: `co_await WaitForSecondsRealtime(2);`
struct WaitForSecondsRealtime : Wait {
    explicit WaitForSecondsRealtime(float seconds) : waitTime(static_cast<float>(Clock::RealTime()) + seconds) {
        is_over = [time = waitTime] { return !(Clock::RealTime() < time); };
    }

    /// The real time since start-up at which the wait is over.
    float waitTime;
};

/// Shows the frame rate, averaged over half a second of game time.
class FramesPerSecond final : public Component {
public:
    float UpdateInterval = 0.5f;
    Property<std::string> Text{this, "Text"};

    /// One frame of `frame_time` seconds at the clock's time scale.
    void Count(float frame_time, float time_scale);

private:
    void OnFirstActivated() override { Sources::Add("FramesPerSecond", *this); }
    void OnUpdate() override { Count(Clock::DeltaTime(), Clock::TimeScale()); }

    float accumulated_ = 0;
    int32_t frames_ = 0;
    float time_left_ = UpdateInterval;
};

/// The debug buttons.
class DebugManager final : public Component {
public:
    /// Where a scrolling text starts and ends, and how long it takes.
    struct Scroll {
        float from, to, seconds;
    };

    static constexpr const char* kPlayerResource = "Barbarian Character";

    float MoveSpeed = 40;
    float Second = 1;
    Vec3 TestA{}, TestB{};
    float duration = 2;
    float Speed = 1;
    /// The object template that `TestSkill` makes.
    std::string PsName;
    /// Plays the damage feedback at a place with an intensity; empty where the scene has none.
    std::function<void(Vec3 position, float intensity)> DamageFeedback;
    Property<std::string> MyText{this, "MyText"};
    /// The scrolling text's x, while it moves.
    Property<float> TextX{this, "TextX"};
    /// The button that a guide may point at: where there is no dock, the one that clears the highlight.
    Button 测试目标按钮{this, "测试目标按钮"};
    std::vector<Handle<SceneObject>> SpellList;

    Action 查看内存{this, "查看内存", [] {
                        Clock::SetFrameRate(1);
                        LogDebug("查看内存:WX.OpenProfileStats();");
                    }};
    Action 设置30帧{this, "设置30帧", [](int32_t rate) { Clock::SetFrameRate(rate); }};
    Action 测试反馈{this, "测试反馈", &DebugManager::TestFeedback};
    Action test1{this, "test1", [this] { LogError("targetPosition is {0}", ToText(TargetPosition(TestA, TestB))); }};
    Action debug_b1{this, "debug_b1",
                    [] { main_line.SendOperation(OperationCode::ActivityInvoke, {{1, int32_t{1}}}); }};
    /// Points the tutorial's highlight at the dock's side bar, where a guide runs, or else at `测试目标按钮`.
    Action 高亮{this, "高亮", &DebugManager::Highlight};
    Action TestSkill{this, "TestSkill", [this] { StartRoutine(MakeSkill(PsName)); }};
    /// Scrolls a long test text across an area of this width.
    Action 点击了{this, "点击了", [this](float area_width) { StartScroll(area_width); }};
    /// Tells where the main scene's graph stands, once for each part of a guide's path.
    Action Test11{this, "Test11", &DebugManager::TellGraph};
    Action CreatePlayer{this, "CreatePlayer", [] { Assets::Instantiate(kPlayerResource); }};
    Action ShowSpell{this, "ShowSpell", [](const std::string& /*spellName*/) {}};
    Action GoHome{this, "GoHome", [] {}};

    /// The point 1 unit short of `a`, coming from `b`; `a` itself when the two are one.
    static Vec3 TargetPosition(Vec3 a, Vec3 b);
    /// A text of this width scrolling through an area of that width; none while the speed is not positive.
    static std::optional<Scroll> PlanScroll(float text_width, float area_width, float speed);

    /// Runs at the time scale `Speed` for `duration` real seconds, then destroys its object.
    Routine AutoDestroy();

private:
    static std::string ToText(Vec3 point);
    void TestFeedback();
    void Highlight();
    static void TellGraph();
    Routine MakeSkill(std::string key);
    void StartScroll(float area_width);
    Routine Move(Scroll scroll);

    RoutineHandle dot;
};

/// Browses the battle effects by name.
class SpellDebuggerViewModel final : public Component {
public:
    struct ItemViewModel : Bindable {
        Property<std::string> EffectName{this, "EffectName"};
        Command ClickCommand{this, "ClickCommand"};
    };

    std::vector<std::string> SpellList;
    /// Where the effects play, as its children.
    Handle<SceneObject> Character;
    /// The effect objects of the scene.
    std::vector<Handle<SceneObject>> Effects;
    Property<int32_t> EffectIndex{this, "EffectIndex"};
    ObservableList<ItemViewModel> ViewModelList{this, "ViewModelList"};
    /// The effect asked for last.
    Property<std::string> Current{this, "Current"};

    Action NextEffect{this, "NextEffect", &SpellDebuggerViewModel::OnNextEffect};
    Action LastEffect{this, "LastEffect", &SpellDebuggerViewModel::OnLastEffect};

    void OnClick(const ItemViewModel& row);

private:
    void OnFirstActivated() override;
    void OnNextEffect();
    void OnLastEffect();
    void RemoveCurrent();
    Routine Load(std::string name);

    Handle<SceneObject> current_effect_;
};

/// The binding test: a singleton whose experience bar follows the level.
class HelloDataBinding final : public Bindable {
public:
    Property<std::string> Message{this, "Message"};
    Property<float> ExpFillAmount{this, "ExpFillAmount"};
    Property<int32_t> MaxExp{this, "MaxExp"};

    /// On a change of "PlayerLevel": the bar's share, as a float, so that no maximum of 0 ends the run.
    void OnPropertyChanged(std::string_view name);
};

/// Three stars, shown both in the game's menu and on the winning panel.
class StarsManager final : public Bindable {
public:
    static constexpr int32_t MAXIMUM_STARS_COUNT = 3;

    /// Each holds whether its star shows. A list shorter than three shows the stars it has.
    std::vector<bool> InGameMenuStars = std::vector<bool>(MAXIMUM_STARS_COUNT);
    std::vector<bool> winPanelStars = std::vector<bool>(MAXIMUM_STARS_COUNT);
    Property<int32_t> Count{this, "Count"};

    void ResetStars();
    void StarCollected();
};

}  // namespace vesk
