/*
 * Checks the animation, voice, lean and reports of a character model, and then the direction
 * animator and the character camera. Time is stepped by hand, so the clip in play can be checked
 * shortly before and after its end. The shared model is built with a clip player and stepped once,
 * so a test finds it idle.
 */
#include "client/ui/figures/character_model.h"

#include "client/ui/figures/character_camera.h"
#include "client/ui/figures/character_direction.h"
#include "tests/support/engine/engine_test.h"

namespace vesk {
namespace {

class CharacterModelTest : public test::EngineTest {
protected:
    CharacterModelTest() { Step(); }
    std::string Playing() const { return model.Player->Current()->Name(); }

    // The clip player is on the object before the model is added, as the model animates through
    // it.
    CharacterModel& model = Spawn<ClipPlayer>().Object().Add<CharacterModel>();
};

// The second attack starts at 0.6 seconds. At 1.2 it still plays, being 0.6 old, and at 1.4 it is
// over. The first attack's callback must not run, because that attack was cut short.
TEST_F(CharacterModelTest, ASecondAttackStartsOverAndEndsInIdle) {
    EXPECT_EQ(Playing(), "idle");
    model.SwitchWalk();
    int stale_ends = 0;
    model.PlayAttack().AddEndCallback([&] { ++stale_ends; });
    StepSeconds(0.6);
    EXPECT_EQ(model.PlayAttack().NormalizedTime(), 0);
    StepSeconds(0.6);
    EXPECT_EQ(Playing(), "attack");
    StepSeconds(0.2);
    EXPECT_EQ(Playing(), "idle");
    EXPECT_FALSE(model.IsWalking);
    EXPECT_EQ(stale_ends, 0);
}

TEST_F(CharacterModelTest, OnlyAFatalHitEndsInDeath) {
    for (const auto& [die, clip] : {std::pair{true, "die"}, {false, "idle"}}) {
        // Two hits follow each other at once and the later one decides. The second pass starts
        // from a dead model, which a hit that isn't fatal brings back to idle.
        model.PlayDamage(!die);
        model.PlayDamage(die);
        StepSeconds(3);
        EXPECT_EQ(Playing(), clip);
    }
    model.DieClip.reset();
    EXPECT_EQ(model.SwitchDie(), nullptr);
}

// Four attacks give two sounds: without ModelMeta, or with the neutral gender, the model strikes
// in silence.
TEST_F(CharacterModelTest, AnAttackIsVoicedByGender) {
    model.PlayAttack();
    for (const GenderTypeCode gender : {GenderTypeCode::女, GenderTypeCode::中性, GenderTypeCode::男}) {
        model.ModelMeta = std::make_shared<ModelObject>(ModelObject{.Gender = gender});
        model.PlayAttack();
    }
    EXPECT_THAT(sound.played, testing::ElementsAre("音效/女攻击", "音效/男攻击"));
}

TEST_F(CharacterModelTest, ItLeansOnlyOnTheLandscapeMap) {
    constexpr Orientation kWide = Orientation::Landscape;
    const struct {
        float angle;
        bool is_2d;
        Orientation orientation;
        float pitch, roll;
    } cases[] = {
        {45, true, kWide, -10, -10},  {112.5, true, kWide, 5, -15},
        {180, true, kWide, 20, 0},    {247.5, true, kWide, 5, 15},
        {337.5, true, kWide, -15, 5}, {360, true, kWide, -20, 0},
        {-90, true, kWide, 0, 0},     {400, true, kWide, 0, 0},
        {45, false, kWide, 0, 0},     {45, true, Orientation::Portrait, 0, 0},
    };
    for (const auto& [angle, is_2d, orientation, pitch, roll] : cases) {
        device.orientation = orientation;
        model.SetAngle(angle, is_2d);
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
        EXPECT_NEAR(std::abs(glm::dot(model.Object().Rotation(), Euler(pitch, angle, roll))), 1, 1e-6) << angle;
    }
}

// The missing player is logged when the model is first stepped, and an attack then throws instead
// of failing quietly.
TEST_F(CharacterModelTest, AModelWithoutAPlayerIsReportedAndCannotAnimate) {
    CharacterModel& bare = Spawn<CharacterModel>();
    Step();
    EXPECT_TRUE(log.Has("模型不完整 test"));
    EXPECT_THROW(bare.PlayAttack(), std::exception);
}

TEST_F(CharacterModelTest, TheDirectionsAnimatorWalksWhileTheAgentMoves) {
    struct Agent : NavigationAgent2D {
        Vec2 MovingDirection() const override { return direction; }
        Vec2 direction{0};
    };
    Agent& agent = Spawn<Agent>();
    const DirectionAnimator& animator = Spawn<DirectionAnimator>();
    agent.Object().Add<CharacterDirection>().activeDirection = animator.Object();
    // The threshold for walking lies between these speeds, so tiny leftovers of movement count as
    // standing.
    for (const auto& [speed, walking] : {std::pair{1e-4f, true}, {1e-6f, false}}) {
        agent.direction.x = speed;
        Step();
        EXPECT_EQ(*animator.walking, walking);
    }
}

TEST_F(CharacterModelTest, TheCharacterCameraIsPlacedAndBounded) {
    SceneObject& object = Spawn<Camera>().Object();
    const NumericBoundaries& bounds = object.Add<NumericBoundaries>();
    CharacterCamera& camera = object.Add<CharacterCamera>([] { return Vec2(100, 200); });
    camera.SetCameraValue(20, 30);
    // Values of 0 and below are ignored: the position below still follows from 20 and 30.
    camera.SetCameraValue(0, -1);
    camera.UpdateCamera(2);
    EXPECT_LT(glm::distance(object.Position(), Vec3(0, 22, -17.3205f)), 1e-3);
    // The orthographic size is 18, and the point in focus lies 38.105 ahead.
    EXPECT_NEAR(bounds.Bottom.value, -20.105, 1e-2);
    // At height 22 and a tilt of 30 degrees the focus is 22 / tan 30 = 38.105 ahead. Bottom is 18
    // - 38.105 = -20.105, and top is 200 - 18 - 38.105 = 143.895, with 200 from the map size given
    // above.
    EXPECT_NEAR(bounds.Top.value, 143.895, 1e-2);
    EXPECT_EQ(bounds.Right.value, 100);
}

}  // namespace
}  // namespace vesk
