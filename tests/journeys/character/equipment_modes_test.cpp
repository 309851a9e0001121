#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

// The hero's card keeps its mode tabs where they are while the links of a mode come and go.
using CharacterModes = Journey;
VESK_IN_BOTH_ORIENTATIONS(CharacterModes);

TEST_P(CharacterModes, TheEquipmentModesHoldTheirPlaceAsTheirLinksAppear) {
    EnterWorld();
    Tap("角色头像");
    See("角色战力");
    const std::vector<QRectF> weapons = SettledBoxesOf("神兵"), artifacts = SettledBoxesOf("仙器"),
                              plain = SettledBoxesOf("装备");
    ASSERT_EQ(artifacts.size(), 1u);

    Tap("神兵");
    See("神兵升级");
    EXPECT_EQ(SettledBoxesOf("仙器"), artifacts);
    Tap("仙器");
    See("仙器升阶");
    SeeNo("神兵升级");
    EXPECT_EQ(SettledBoxesOf("神兵"), weapons);
    Tap("神兵");
    See("神兵炼化");
    Tap("装备");
    SeeNo("神兵炼化");
    EXPECT_EQ(SettledBoxesOf("装备"), plain);
    Picture("character_modes");
}

}  // namespace
}  // namespace vesk::test
