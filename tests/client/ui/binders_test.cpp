/*
 * Checks how bound values reach the screen: names become pictures, numbers become formatted text,
 * and a world position becomes a place on the screen. The tests change a model or a target, step
 * the frames and read the widget. Loading takes frames, so the number of steps between a change
 * and a check matters.
 */
#include "client/ui/binders/binders.h"

#include "client/ui/binders/converters.h"
#include "client/ui/binders/world_anchors.h"
#include "client/ui/framework/battle_state.h"
#include "engine/binding/data_context.h"
#include "engine/binding/sources.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

using BindersTest = ScreenTest;

// There are four outcomes: a known name gives the first match, a/ before b/; an unknown one the
// missing picture; an empty string the empty picture; and no value at all the null picture. The
// second converter's missingSprite has no effect on them.
TEST_F(BindersTest, TheIconConverterAlwaysGivesAPicture) {
    IconConverter::SetSpriteSet(SpriteSet({"a/剑.png", "b/剑.png"}));
    Spawn<IconConverter>().missingSprite = "of the second converter";
    const auto sprite = [](BoundValue name) { return BoundText(Converters::Convert("SpriteNameConverter", name)); };
    EXPECT_EQ(sprite(std::string("剑")), "a/剑.png");
    EXPECT_EQ(sprite(std::string("刀")), "Address/Avatar/missing.png");
    EXPECT_EQ(sprite(std::string()), "Address/Avatar/empty.png");
    EXPECT_EQ(sprite({}), "Address/Avatar/null.png");
}

TEST_F(BindersTest, AnImageEndsWithTheLastNameAndALabelWithItsFormat) {
    struct Model : Bindable {
        Property<std::string> Icon{this, "Icon", "剑"};
        Property<int32_t> Amount{this, "Amount", 1200};
    };
    OpenPackedAssets();
    GameManager::AddressKeyList = {"other/枪.png", "Address/Avatar/剑.png", "Address/Avatar/枪.png",
                                   "Address/Avatar/神石.png"};
    const auto model = std::make_shared<Model>();
    SceneObject& object = SceneObject::Create("cell");
    object.Add<DataContext>(model);
    const Sprite& image = object.Add<Sprite>("");
    const TextLabel& label = object.Add<TextLabel>();
    object.Add<ImageBinder>("Icon");
    object.Add<TextMeshBinder>("Amount", "共 {0:N0}");
    object.Add<NonBreakingSpaceTextComponent>();
    Step();
    // The picture is not there yet after one step, and the image stays transparent until it is.
    EXPECT_EQ(image.Alpha, 0);
    model->Icon = "枪";
    Step(2);
    // No picture is called 石; 神石.png merely ends with it. That is no match, so 枪 stays, taken from
    // Address/Avatar although other/枪.png is listed first.
    model->Icon = "石";
    Step(2);
    EXPECT_EQ(image.Picture.Source(), "Address/Avatar/枪.png");
    EXPECT_EQ(image.Alpha, 1);
    // N0 groups 1200 as 1,200, and the component turns the format's space into U+00A0 so that the
    // line can't break there.
    EXPECT_EQ(label.Text, "共\u00A01,200");
}

TEST_F(BindersTest, AnAnchorFollowsTheCamerasDistanceAndStaysWithoutCameraOrTarget) {
    Spawn<Camera>().LookAt({0, 0, 0});
    SceneObject& target = SceneObject::Create("head");
    const auto& anchor = Spawn<WorldTargetBinder>(&target);
    WorldTargetBinder::CameraDistance = 50;
    Step();
    // Copied by value, to be compared after the anchor has been updated again.
    const Vec2 place(*anchor.X, *anchor.Y);
    EXPECT_LT(glm::distance(place, Vec2(640, 360 + 13 * Camera::kStandardZoom)), 0.01);

    // The target moves during a battle and is destroyed before the first step after it. Following
    // it in either step would shift X away from the stored place.
    target.LocalPosition.x = 5;
    BattleState::IsBattleActive = true;
    Step();
    BattleState::IsBattleActive = false;
    target.Destroy();
    Step();
    EXPECT_EQ(Vec2(*anchor.X, *anchor.Y), place);
}

}  // namespace
}  // namespace vesk::test
