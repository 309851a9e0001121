/*
 * Walks the generals' codex by country and star, then visits the camp bonus and the immortal soul,
 * both opened from the codex.
 */
#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

using GeneralsCodex = Journey;
VESK_IN_BOTH_ORIENTATIONS(GeneralsCodex);

TEST_P(GeneralsCodex, BrowsesByCountryAndStarThenOpensTheCampBonusAndTheSoul) {
    EnterWorld();
    Tap("更多");
    Tap("武将图鉴");
    See("气血");
    Picture("generals_codex");
    Tap("蜀国");
    Tap("张飞");
    See("当阳怒喝");
    Tap("仙将");
    See("5级");
    Picture("generals_codex_star");

    Tap("阵营加成");
    See("群雄");
    Picture("generals_camp_bonus");
    // Back leads to the codex again.
    Press(Key::Escape);
    See("武将图鉴");
    Tap("仙魂");
    See("仙魂之力");
    See("0/1000");
    Tap("增加经验值");
    // A single tap is worth 250 here, taking the bar from 0/1000 to a quarter.
    See("250/1000");
    Picture("generals_immortal_soul");
}

}  // namespace
}  // namespace vesk::test
