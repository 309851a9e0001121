/*
 * Trains one attribute twice and reads the level, the silver left and the next price after each
 * press.
 */
#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

using Training = Journey;
VESK_IN_BOTH_ORIENTATIONS(Training);

TEST_P(Training, SaysWhatEachPressCostsAndWhatIsHeldAndChargesThat) {
    EnterWorld();
    Tap("武将");
    Tap("关羽");
    Tap("修炼");
    See("50,000 银币");
    See("1,000 银币");
    Picture("generals_training_price");

    TapBeside("伤害", "提升");
    See("修炼等级 1/10");
    // 50,000 less the 1,000 asked before the press; the second press costs 2,000 and leaves
    // 47,000.
    See("49,000 银币");
    See("2,000 银币");
    TapBeside("伤害", "提升");
    See("修炼等级 2/10");
    See("47,000 银币");
    See("3,000 银币");
}

}  // namespace
}  // namespace vesk::test
