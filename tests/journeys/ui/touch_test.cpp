// The game played with a finger, as on a phone: every press, move and release here is a touch event.

#include "client/world/hero/hero_manager.h"
#include "engine/physics/colliders.h"
#include "shared/codes/codes.h"
#include "shared/model/positions.h"
#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

class Touch : public Journey {
protected:
    static Vec2 Hero() { return OnGround(HeroManager::Position().value()); }
};
VESK_IN_BOTH_ORIENTATIONS(Touch);

TEST_P(Touch, AFingerWalksTheHeroScrollsAListAndSwipesTheLandMap) {
    EnterWorld();
    UseFinger();

    // The stick, dragged.
    const Vec2 start = Hero();
    Drag("stick", {-70, 22});
    Await("the hero to walk", [&] { return glm::distance(Hero(), start) > 2; });
    Release();

    // A list, swiped down to its earlier lines: it leaves its end and stops following it.
    for (int line = 1; line <= 30; ++line) {
        sandbox.Push(SubEventCode::频道_广播系统消息, {{1, Format("第{0}道军令", line)}});
    }
    Tap("chat");
    Tap("系统");
    See("第30道军令");
    Drag("第29道军令", {0, -300});
    Release();
    Pass(1);
    EXPECT_FALSE(Sees("第30道军令"));
    Press(Key::Escape);

    // Dock buttons, tapped, and the land map, swiped: the land to the east comes in.
    Tap("征战");
    Tap("开疆拓土");
    Tap("城外");
    const LandRegion home = AwaitRequest(OperationEventCode::SLG_城外信息).Get<LandRegion>(1).value_or(LandRegion{});
    See("区域 " + home.ToString());
    const LandRegion east{static_cast<uint8_t>(home.RegionX + 1), home.RegionY};
    Drag(LandVector::GetLvName(LandVector::ColumnInRegion * (home.RegionX - 1),
                               LandVector::RowInRegion * home.RegionY - 1),
         {-240, 0});
    Release();
    See("区域 " + east.ToString());
    Picture("land_region_touched");
}

}  // namespace
}  // namespace vesk::test
