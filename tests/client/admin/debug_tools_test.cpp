/*
 * Tries small debugging helpers at their edges, such as a frame without time, a zero maximum, a
 * zero speed or an empty list. They are driven by direct calls and commands with no frames stepped
 * in between, so each result is there as soon as the call returns.
 */
#include "client/admin/debug/debug_tools.h"

#include <cmath>

#include "tests/support/engine/engine_test.h"

namespace vesk::test {
namespace {

using DebugTools = EngineTest;

TEST_F(DebugTools, TheMeterAveragesOverHalfASecondAndSkipsAFrameThatTookNoTime) {
    FramesPerSecond& meter = Spawn<FramesPerSecond>();
    // 24 × 0.02 = 0.48 seconds, just short of the half second after which the text is set. The
    // empty frame adds nothing, and the 25th real one completes 0.5 seconds: 25 / 0.5 = 50.
    for (int frame = 0; frame < 24; ++frame) meter.Count(0.02f, 1);
    EXPECT_EQ(*meter.Text, "");
    meter.Count(0, 1);
    meter.Count(0.02f, 1);
    EXPECT_EQ(*meter.Text, "50.00 FPS");
    // At a time scale of 2 each frame comes to 2 / 0.25 = 8, not 4.
    meter.Count(0.25f, 2);
    meter.Count(0.25f, 2);
    EXPECT_EQ(*meter.Text, "8.00 FPS") << "at twice the speed";
}

TEST_F(DebugTools, TheStarsStopAtThreeAndAShortListKeepsWhatItHas) {
    StarsManager stars;
    // One entry where three stars can be won: the list must be neither grown nor written past its
    // end.
    stars.winPanelStars = {false};
    for (int collected = 0; collected < 4; ++collected) stars.StarCollected();
    EXPECT_EQ(*stars.Count, 3);
    EXPECT_EQ(stars.InGameMenuStars, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(stars.winPanelStars, (std::vector<bool>{true}));
    stars.ResetStars();
    EXPECT_EQ(*stars.Count, 0);
    EXPECT_EQ(stars.InGameMenuStars, (std::vector<bool>{false, false, false}));
}

TEST_F(DebugTools, TheBarIsAFloatShareOfTheMaximumAndAZeroMaximumFillsItWithoutEndingTheRun) {
    HelloDataBinding binding;
    binding.MaxExp = 8;
    binding.OnPropertyChanged("Message");
    // A change of another property leaves the bar alone; PlayerLevel is what recomputes it.
    EXPECT_EQ(*binding.ExpFillAmount, 0);
    binding.OnPropertyChanged("PlayerLevel");
    // 12.5 is 100 / 8, where whole-number division would give 12.
    EXPECT_FLOAT_EQ(*binding.ExpFillAmount, 12.5f);
    binding.MaxExp = 0;
    binding.OnPropertyChanged("PlayerLevel");
    // Floating-point division by zero gives infinity, while an integer one would be undefined.
    EXPECT_TRUE(std::isinf(*binding.ExpFillAmount));
}

TEST_F(DebugTools, TheDebugButtonsSetTheFrameRateAndAStillTextDoesNotScroll) {
    DebugManager& debug = Spawn<DebugManager>();
    debug.查看内存.Execute();
    EXPECT_EQ(Clock::FrameRate(), 1);
    debug.设置30帧.Execute(int64_t{30});
    EXPECT_EQ(Clock::FrameRate(), 30);

    // Without speed the duration would be a division by zero, so there is no plan.
    EXPECT_FALSE(DebugManager::PlanScroll(100, 50, 0));
    const auto scroll = DebugManager::PlanScroll(100, 50, 30);
    ASSERT_TRUE(scroll);
    // From 100 to −50 is 150 units, which takes 5 seconds at 30 a second.
    EXPECT_EQ(std::tuple(scroll->from, scroll->to, scroll->seconds), std::tuple(100.0f, -50.0f, 5.0f));
    debug.MoveSpeed = 0;
    debug.点击了.Execute(300.0);
    debug.点击了.Execute(300.0);
    EXPECT_FALSE(debug.MyText->empty());
    EXPECT_EQ(*debug.TextX, 0);

    const Vec3 target = DebugManager::TargetPosition({4, 0, 0}, {0, 0, 0});
    // One unit from the second point towards the first, however far apart they are. Equal points
    // have no direction, and the point itself comes back.
    EXPECT_EQ(target, Vec3(1, 0, 0));
    EXPECT_EQ(DebugManager::TargetPosition({2, 2, 2}, {2, 2, 2}), Vec3(2, 2, 2));

    debug.测试反馈.Execute();
    EXPECT_TRUE(log.Has("测试反馈 null"));
    float intensity = 0;
    debug.DamageFeedback = [&](Vec3, float second) { intensity = second; };
    debug.Second = 0.7f;
    debug.测试反馈.Execute();
    EXPECT_EQ(intensity, 0.7f);
}

TEST_F(DebugTools, TheEffectIndexWrapsForwardAndStopsAtTheStart) {
    SpellDebuggerViewModel& browser = Spawn<SpellDebuggerViewModel>();
    // With an empty list there is no size to wrap around, so the index must stay at 0.
    browser.NextEffect.Execute();
    EXPECT_EQ(*browser.EffectIndex, 0) << "no effects";
    browser.LastEffect.Execute();
    EXPECT_EQ(*browser.EffectIndex, 0);
    browser.Effects.resize(2);
    browser.NextEffect.Execute();
    EXPECT_EQ(*browser.EffectIndex, 1);
    browser.NextEffect.Execute();
    EXPECT_EQ(*browser.EffectIndex, 0);
}

}  // namespace
}  // namespace vesk::test
