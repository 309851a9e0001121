#include "client/screens/character/character.h"
#include "client/world/hud/hud.h"
#include "foundation/text/format.h"
#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

// What the hero wears shows in the numbers that the character screen reads.
struct Strength : Journey {
    static 视图_角色& Screen() { return *视图_角色::Instance; }
    /// Waits until the record has the power and the damage raised, and until both can be read.
    void SeeRise(int32_t power, int32_t damage, std::string_view what) {
        Await(what, [&] { return Screen().PlayerPower > power && Screen().Ap > damage; });
        See(Format("{0}", *Screen().PlayerPower));
        See(Format("{0}", *Screen().Ap));
    }
};
VESK_IN_BOTH_ORIENTATIONS(Strength);

TEST_P(Strength, WearingAndUpgradingRaiseThePowerAndTheDamage) {
    EnterWorld();
    Tap("角色头像");
    See("角色战力");
    // The generals who fight count towards the total.
    Await("the record", [] { return Screen().PlayerPower > 0; });
    EXPECT_GT(Screen().TotalPower, Screen().PlayerPower);
    int32_t power = Screen().PlayerPower, damage = Screen().Ap, total = Screen().TotalPower;
    Picture("strength_before");

    Tap("神兵");
    Tap("武器");
    See("可用的");
    Tap("青釭剑");
    Tap("装备");
    SeeNo("可用的");
    SeeRise(power, damage, "the sword's gains");
    EXPECT_EQ(Screen().TotalPower - Screen().PlayerPower, total - power);
    See("暴击率");  // the sword's refines join the gains
    Picture("strength_divine_weapon");

    power = Screen().PlayerPower, damage = Screen().Ap;
    Tap("装备");
    Tap("铁剑");
    See("精制铁剑");
    Tap("升级");
    See("精制铁剑 1级 → 2级");
    Press(Key::Escape);
    See("角色战力");
    SeeRise(power, damage, "the upgraded piece");
    Picture("strength_upgraded");

    // Taken off, the sword takes its share with it.
    power = Screen().PlayerPower, damage = Screen().Ap;
    Tap("神兵");
    Tap("青釭剑");
    Tap("卸下");
    Await("the sword's share gone", [&] { return Screen().PlayerPower < power && Screen().Ap < damage; });
    See(Format("{0}", *Screen().PlayerPower));

    // The statistics name the country that the HUD's badge shows.
    Tap("统计");
    See("所属国家");
    ASSERT_NE(*视图_HUD::Instance->CountryName, "");
    See(*视图_HUD::Instance->CountryName);
    EXPECT_EQ(Screen().FactionNationName, 视图_HUD::Instance->CountryName);
    Picture("strength_statistics");
}

}  // namespace
}  // namespace vesk::test
