/*
 * Checks where cameras place world points on the canvas, the way back through `RayThrough`, which
 * camera is active, and which side a puppet shows. Canvas points have y growing upwards.
 */
#include "engine/drawing/camera.h"

#include "engine/drawing/drawables.h"
#include "tests/support/engine/engine_test.h"

namespace vesk {
namespace {

using CameraTest = test::EngineTest;

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 0.02f;
}

TEST_F(CameraTest, TheGroundIsForeshortenedAndHeightsAreNot) {
    Camera& camera = Spawn<Camera>();
    const Vec3 focus(60, 2, 40);
    camera.LookAt(focus);
    EXPECT_THAT(Vec2(camera.Project(focus)), IsNear(Vec2(640, 360)));
    EXPECT_THAT(Vec2(camera.Project(focus + Vec3(1, Puppet::kHeight, 0))), IsNear(Vec2(660, 470)));
    EXPECT_THAT(Vec2(camera.Project(focus + Vec3(0, 0, 10))), IsNear(Vec2(640, 501.42f)));
}

TEST_F(CameraTest, ARayThroughEveryCornerComesBackToItAndReachesTheGround) {
    Camera& camera = Spawn<Camera>();
    camera.LookAt({60, 0, 40});
    for (const Orientation orientation : {Orientation::Landscape, Orientation::Portrait}) {
        // Turned after the camera was placed, so the projection has to follow the current canvas
        // size.
        device.orientation = orientation;
        for (const Vec2 corner : Rect{0, 0, device.CanvasSize().x, device.CanvasSize().y}.Corners()) {
            const Ray ray = camera.RayThrough(corner);
            const Vec3 ground = ray.HitLevel().value();
            EXPECT_THAT(Vec2(camera.Project(ground)), IsNear(corner));
            EXPECT_LT(glm::distance(ray.origin, ground), 100);
            EXPECT_GT(ray.origin.y, Puppet::kHeight);
        }
    }
}

TEST_F(CameraTest, AnOverheadCameraFitsAMapIntoItsImage) {
    Camera& camera = Spawn<Camera>(CameraUse::Image);
    camera.TextureSize = Vec2(800, 600);
    // Half the height in view: 600 pixels show 30 units, or 20 pixels each. The corner lies 20 and
    // 15 units from the centre, so 400 and 300 pixels from the middle of the image.
    camera.OrthographicSize = 15;
    camera.LookAt({20, 0, 15}, 90, 50);
    EXPECT_THAT(camera.Object().Position(), IsNear(Vec3(20, 50, 15)));
    EXPECT_THAT(Vec2(camera.Project({40, 0, 30})), IsNear(Vec2(800, 600)));
}

TEST_F(CameraTest, AScreenCameraTakesOverWhileItIsEnabled) {
    Camera& battle = Spawn<Camera>(CameraUse::Screen);
    Camera& main = Spawn<Camera>();
    Spawn<Camera>(CameraUse::Image);
    EXPECT_EQ(Camera::Active(), &battle);
    battle.SetEnabled(false);
    EXPECT_EQ(Camera::Active(), &main);
    EXPECT_EQ(Camera::Main(), &main);
    main.Object().Destroy();
    // An image camera and a disabled screen camera still exist, but neither can become the active
    // one.
    EXPECT_EQ(Camera::Active(), nullptr);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, APuppetKeepsItsSideWhileItFacesAlongTheView) {
    const Puppet& puppet = Spawn<Puppet>("figure");
    // The order matters, since 180 gives both answers. At 180, 2 and 358 the puppet faces nearly
    // along the view and keeps its last side; only 315 and 135 turn it.
    for (const auto& [yaw, left] :
         {std::pair{180.f, false}, {315, true}, {2, true}, {180, true}, {135, false}, {358, false}}) {
        puppet.Object().LocalRotation = Euler(0, yaw, 0);
        EXPECT_EQ(puppet.FacesLeft({1, 0, 0}), left) << yaw;
    }
}

}  // namespace
}  // namespace vesk
