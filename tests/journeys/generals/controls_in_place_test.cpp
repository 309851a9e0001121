#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

// A control stays where it is while what lies beside it changes, so that a second tap lands where the first did.
using GeneralControls = Journey;
VESK_IN_BOTH_ORIENTATIONS(GeneralControls);

TEST_P(GeneralControls, TheStarAndPillButtonsHoldTheirPlaceAsGainsAppear) {
    EnterWorld();
    Tap("武将");
    Tap("关羽");
    See("18/10");
    SeeNo("伤害加成");
    const std::vector<QRectF> star = SettledBoxesOf("升星"), pill = SettledBoxesOf("经验丹");
    ASSERT_EQ(star.size(), 1u);

    Tap("升星");
    See("关羽升至1星");
    See("伤害加成");  // the star's gain joins the list above
    EXPECT_EQ(SettledBoxesOf("升星"), star);
    EXPECT_EQ(SettledBoxesOf("经验丹"), pill);
    Tap("升星");
    See("碎片不足");
    EXPECT_EQ(sandbox.Requests(OperationEventCode::武将_升星).size(), 2u);

    Tap("经验丹");
    See("武将经验丹");
    Press(Key::Escape);
    SeeNo("武将经验丹");
    Tap("经验丹");
    See("武将经验丹");
    Picture("general_controls_pills");
}

TEST_P(GeneralControls, TheEquipmentModesHoldTheirPlaceAsTheirLinksAppear) {
    EnterWorld();
    Tap("武将");
    See("出战中");
    Tap("装备");
    See("铁剑");
    const std::vector<QRectF> weapons = SettledBoxesOf("神兵"), artifacts = SettledBoxesOf("仙器");
    ASSERT_EQ(artifacts.size(), 1u);

    Tap("神兵");
    See("神兵升级");
    EXPECT_EQ(SettledBoxesOf("神兵"), weapons);
    EXPECT_EQ(SettledBoxesOf("仙器"), artifacts);
    Tap("仙器");
    See("仙器升阶");
    SeeNo("神兵升级");
    Tap("神兵");
    See("神兵升级");
    Picture("general_controls_modes");
}

}  // namespace
}  // namespace vesk::test
