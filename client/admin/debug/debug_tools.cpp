/*
 * Runs the experiments behind the test scenes' buttons and shows the results through bound
 * properties, log lines or spawned objects. Work that outlasts a frame, such as loading an asset
 * or moving the text, runs in routines, which test a loaded instance after the wait before they
 * touch it. A scroll is first planned as plain numbers and then played, and one handle ends the
 * previous run. The time scale belongs to the shared clock, so the frame meter cancels it out and
 * the timed run sets it back to 1.
 */
#include "client/admin/debug/debug_tools.h"

#include "client/battle/behaviours/battle_spell.h"
#include "client/battle/behaviours/skill_effects.h"
#include "client/net/game_manager.h"
#include "client/ui/guide/guide_manager.h"
#include "client/ui/guide/guide_mask.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"
#include "engine/views/graph.h"
#include "foundation/text/strings.h"

namespace vesk {
namespace {

constexpr auto kScrollText =
    "这是一段用来测试滚动效果的很长很长的文字，它会从右边慢慢移到左边，直到完全离开可见的区域为止。"
    "如果你能看到它在移动，说明滚动测试运行正常。";
/// What a character of the test text measures.
constexpr float kCharacterWidth = 24;

}  // namespace

// Averages the rates of single frames. Multiplying by the time scale turns game time back into
// real time: a frame of 0.04 game seconds at scale 2 took 0.02 real seconds, so it counts as 50.
void FramesPerSecond::Count(float frame_time, float time_scale) {
    time_left_ -= frame_time;
    // A frame that took no time says nothing of the rate.
    if (frame_time > 0) {
        accumulated_ += time_scale / frame_time;
        ++frames_;
    }
    if (time_left_ > 0) return;
    if (frames_ > 0) Text = Format("{0:F2} FPS", accumulated_ / static_cast<float>(frames_));
    time_left_ = UpdateInterval;
    accumulated_ = 0;
    frames_ = 0;
}

// Steps back from a towards b by all but one unit of the distance. With a at (5, 0, 0) and b at
// the origin, the direction is (1, 0, 0), the step is 4 and the result is (1, 0, 0). The early
// return avoids a division by zero.
Vec3 DebugManager::TargetPosition(Vec3 a, Vec3 b) {
    const float distance = glm::distance(a, b);
    if (distance == 0) return a;
    const Vec3 direction = (a - b) / distance;
    return a - direction * (distance - 1);
}

std::optional<DebugManager::Scroll> DebugManager::PlanScroll(float text_width, float area_width, float speed) {
    // Written as a negation so that a NaN speed is refused along with zero and negative ones.
    if (!(speed > 0)) return std::nullopt;
    // The text travels its own width plus the area's: 480 and 320 at speed 40 run from 480 to -320
    // in 20 seconds.
    return Scroll{.from = text_width, .to = -area_width, .seconds = (text_width + area_width) / speed};
}

std::string DebugManager::ToText(Vec3 point) {
    return Format("({0:F2}, {1:F2}, {2:F2})", point.x, point.y, point.z);
}

void DebugManager::TestFeedback() {
    if (!DamageFeedback) return LogDebug("测试反馈 null");
    DamageFeedback(Object().Position(), Second);
    LogDebug("测试反馈 ok");
}

void DebugManager::Highlight() {
    constexpr float kShrinkSeconds = 0.2f;
    if (GuideManager::Instance && Graphs::Find("Dock")) {
        GuideManager::Instance->ShowGuide(0, GuideItemPosition::下, "测试内容", "Dock", "非战斗边栏");
    } else if (RectGuidanceController::Instance) {
        // Without the dock, as in the debug scene, the highlight falls on the panel's own target: the button that
        // clears it. As in a guide's step that must be tapped, the mask lets that tap through and asks for it.
        RectGuidanceController& mask = *RectGuidanceController::Instance;
        GuideManager::ForceClickTarget = true;
        mask.Text->ForceClickTarget = true;
        mask.TextContainer = 0;
        mask.SetTarget(测试目标按钮, "测试内容", /*is_pause_game=*/false, kShrinkSeconds);
    }
}

void DebugManager::TellGraph() {
    const std::shared_ptr<const GameSettings> settings = *GameManager::Settings;
    if (!settings) return;
    const std::vector<UiGraph*> graphs = Graphs::All();
    const auto found = std::ranges::find_if(
        graphs, [&](const UiGraph* graph) { return graph->Object().Name == settings->GetLevel3Name(); });
    if (found == graphs.end()) return;
    const UiGraph& graph = **found;
    // The parts only set the number of turns: the path has two, so the same pair of lines is
    // logged twice.
    for ([[maybe_unused]] std::string_view part : Split("武将面板.武将图鉴", ".")) {
        LogDebug("Graph is {0}", graph.Name);
        LogDebug("ActiveSubGraph is {0}", graph.ActiveNode() ? graph.ActiveNode()->name : std::string());
    }
}

Routine DebugManager::MakeSkill(std::string key) {
    const AssetOperation skill = Assets::Instantiate(std::move(key), {.parent = &Object()});
    if (co_await skill && skill.Instance()) skill.Instance()->LocalPosition = Vec3(0);
}

void DebugManager::StartScroll(float area_width) {
    // Stops the earlier scroll first, or two routines would write TextX in turn. If the speed then
    // allows no plan, the new text is set but nothing moves.
    dot.Stop();
    MyText = kScrollText;
    const std::string_view text = kScrollText;
    // Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. A Chinese
    // character of three bytes thus counts once, not three times.
    const auto characters = std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
    const float width = kCharacterWidth * static_cast<float>(characters);
    LogDebug(" rect.rect.width = {0}", width);
    const std::optional<Scroll> scroll = PlanScroll(width, area_width, MoveSpeed);
    if (!scroll) return;
    LogDebug("p1={0}", scroll->from);
    LogDebug("p2={0}", scroll->to);
    LogDebug("s = {0}", scroll->seconds);
    dot = StartRoutine(Move(*scroll));
}

Routine DebugManager::Move(Scroll scroll) {
    co_await EndOfFrame();
    // A duration of zero skips the loop, and with it the division by that duration.
    for (float elapsed = 0; elapsed < scroll.seconds; elapsed += Clock::DeltaTime()) {
        TextX = scroll.from + (scroll.to - scroll.from) * (elapsed / scroll.seconds);
        co_await NextFrame();
    }
    // The last frame usually steps past the end time without drawing it, so the exact end is set
    // here.
    TextX = scroll.to;
}

Routine DebugManager::AutoDestroy() {
    Clock::SetTimeScale(Speed);
    // Waits in real time, so Speed changes how much game time passes but not how long the run
    // lasts.
    co_await WaitForSecondsRealtime(duration);
    Clock::SetTimeScale(1);
    Object().Destroy();
}

void SpellDebuggerViewModel::OnFirstActivated() {
    Sources::Add("SpellDebuggerViewModel", *this);
    ViewModelList.Rebuild([&] {
        for (const std::string& name : SpellList) {
            const auto row = ViewModelList.Emplace();
            row->EffectName = name;
            // Captures the list's item itself, not the local handle to it, which is gone once this
            // turn of the loop ends.
            row->ClickCommand = [this, &row = *row] { OnClick(row); };
        }
    });
}

void SpellDebuggerViewModel::OnClick(const ItemViewModel& row) {
    LogDebug("you clicked {0}", *row.EffectName);
    Current = *row.EffectName;
    StartRoutine(Load(*row.EffectName));
}

Routine SpellDebuggerViewModel::Load(std::string name) {
    // The character is both the parent and the source of the position, so without one nothing is
    // loaded.
    if (!Character) co_return;
    const AssetOperation effect =
        Assets::Instantiate(SkillEffectKey(name), {.parent = Character.Get(), .position = Character->Position()});
    if (!co_await effect || !effect.Instance()) co_return;
    effect.Instance()->LocalPosition = Vec3(0, 0, -2);
    if (BattleSpell* spell = effect.Instance()->Get<BattleSpell>()) spell->OnTrigger = [] { LogDebug("执行完毕"); };
}

void SpellDebuggerViewModel::RemoveCurrent() {
    if (current_effect_) current_effect_->Destroy();
    current_effect_ = {};
}

void SpellDebuggerViewModel::OnNextEffect() {
    RemoveCurrent();
    // Wraps after the last effect: with three, the index goes 0, 1, 2, 0. An empty list gives 0.
    EffectIndex = EffectIndex + 1 >= std::ssize(Effects) ? 0 : EffectIndex + 1;
}

void SpellDebuggerViewModel::OnLastEffect() {
    RemoveCurrent();
    // Unlike the step forward, this one doesn't wrap: it stays at 0.
    EffectIndex = std::max(0, EffectIndex - 1);
}

void HelloDataBinding::OnPropertyChanged(std::string_view name) {
    // A maximum of 400 gives 0.25. Changes of other names leave the bar alone.
    if (name == "PlayerLevel") ExpFillAmount = 100.0f / static_cast<float>(*MaxExp);
}

void StarsManager::ResetStars() {
    for (auto* stars : {&InGameMenuStars, &winPanelStars}) {
        // The elements of a vector of bool are proxies returned by value, so a plain auto& would
        // not bind to them.
        for (auto&& shown : *stars) shown = false;
    }
    Count = 0;
}

// Count is also the index of the next star: at 1 it lights the second star in both lists and
// becomes 2. A list too short for that index is passed over, yet the count still rises; at three
// further stars are ignored.
void StarsManager::StarCollected() {
    if (Count >= MAXIMUM_STARS_COUNT) return;
    for (auto* stars : {&InGameMenuStars, &winPanelStars}) {
        if (Count < std::ssize(*stars)) (*stars)[Count] = true;
    }
    Count = Count + 1;
}

}  // namespace vesk
