// The roads from the launch to the world.

#include "client/net/game_manager.h"
#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

using Entering = Journey;
VESK_IN_BOTH_ORIENTATIONS(Entering);

TEST_P(Entering, TheDemoAccountReachesTheWorld) {
    See("欢迎主公");
    Picture("sign_in");
    EnterWorld();
    EXPECT_EQ(*GameManager::PlayerName, Sandbox::kDemoCharacter);
}

TEST_P(Entering, AnAccountWithSeveralCharactersReachesTheWorld) {
    EnterWorld("heroes");
}

}  // namespace
}  // namespace vesk::test
