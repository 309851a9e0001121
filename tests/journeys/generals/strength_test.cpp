/*
 * Equips the general who fights with a sword and then a fan, and checks that each raises its
 * numbers and that the hero's total grows by the same amount. The starting values are read from
 * the live screens before anything is equipped, since all later checks compare with them.
 */
#include "client/screens/character/character.h"
#include "client/screens/generals/generals.h"
#include "foundation/text/format.h"
#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

using GeneralStrength = Journey;
VESK_IN_BOTH_ORIENTATIONS(GeneralStrength);

// A divine weapon and an artifact on the general who fights raise its numbers, and the hero's total with them.
TEST_P(GeneralStrength, ADivineWeaponAndAnArtifactRaiseTheGeneralAndTheTotal) {
    EnterWorld();
    Tap("角色头像");
    See("角色战力");
    Await("the record", [] { return 视图_角色::Instance->TotalPower > 0; });
    const int32_t total = 视图_角色::Instance->TotalPower;
    Press(Key::Escape);
    SeeNo("角色战力");

    Tap("武将");
    See("出战中");
    const auto& general = *视图_武将::Instance;
    Await("the general's record", [&] { return general.AnimalPower > 0; });
    ASSERT_TRUE(general.Active);
    // Plain copies, because general refers to the live screen, whose values change once the sword
    // is on.
    const int32_t power = general.AnimalPower, damage = general.Ap;

    Tap("装备");
    Tap("神兵");
    Tap("武器（空）");
    See("可用的");
    Tap("青釭剑");
    Tap("装备");
    SeeNo("武器（空）");
    // Escape is pressed only if the list is still open, as the next steps need the general's own
    // screen.
    if (Sees("可用的")) Press(Key::Escape);
    Await("the sword's gains", [&] { return general.AnimalPower > power && general.Ap > damage; });
    See(Format("{0}", *general.AnimalPower));
    Picture("general_divine_weapon_strength");

    const int32_t armed = general.AnimalPower;
    Tap("仙器");
    Tap("武器（空）");
    See("可用的");
    Tap("八卦羽扇");
    Tap("装备");
    SeeNo("武器（空）");
    if (Sees("可用的")) Press(Key::Escape);
    Await("the fan's gains", [&] { return general.AnimalPower > armed; });
    Tap("属性");
    See(Format("{0}", *general.AnimalPower));
    See(Format("{0}", *general.Ap));
    Picture("general_artifact_strength");
    // Measured from before the sword, so it covers both pieces: with 1000 at first, 1300 armed and
    // 1500 now, the total must rise by exactly 500.
    const int32_t gained = general.AnimalPower - power;
    Tap("close");
    SeeNo("出战中");

    Tap("角色头像");
    See("角色战力");
    Await("the total", [&] { return 视图_角色::Instance->TotalPower == total + gained; });
    See(Format("{0}", *视图_角色::Instance->TotalPower));
    Picture("general_strength_total");
}

}  // namespace
}  // namespace vesk::test
