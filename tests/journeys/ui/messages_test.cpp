// The app-wide messages keep clear of the control that was tapped, of the row that holds it, of what is selected
// and of what they report on.

#include "client/items/rows/ui_state.h"
#include "client/ui/framework/navigation.h"
#include "client/world/hud/attribute_tip.h"
#include "foundation/text/rich_text.h"
#include "shared/meta/rows/equipment.h"
#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

struct Messages : Journey {
    /// Fails unless the message's box is in view and apart from each of `boxes`.
    void ExpectApart(std::string_view message, const std::vector<QRectF>& boxes, std::string_view what) {
        const std::vector<QRectF> shown = BoxesOf(message);
        ASSERT_FALSE(shown.empty()) << message;
        EXPECT_FALSE(boxes.empty()) << what;
        for (const QRectF& box : boxes) {
            EXPECT_FALSE(shown.front().intersects(box)) << "[" << message << "] covers [" << what << "]";
        }
    }
    /// The same with every box of each of these names that is in view.
    void ExpectClear(std::string_view message, std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) ExpectApart(message, BoxesOf(name), name);
    }
};
VESK_IN_BOTH_ORIENTATIONS(Messages);

TEST_P(Messages, AnAttributeTipKeepsOffTheRowThatWasTrained) {
    EnterWorld();
    Tap("武将");
    Tap("修炼");
    const std::vector<QRectF> rows = BoxesOf("伤害");
    TapBeside("伤害", "提升");
    Await("the tip", [] { return 视图_属性提升提示::Instance && !视图_属性提升提示::Instance->ItemViewModel.empty(); });
    const std::string tip = RichTextToPlain(*视图_属性提升提示::Instance->ItemViewModel[0]->TitleString);
    See(tip);
    Picture("message_attribute_tip");
    ExpectApart(tip, rows, "伤害");
    ExpectClear(tip, {"修炼等级 1"});
}

TEST_P(Messages, ARefusedUpgradeKeepsOffThePieceAndTheButton) {
    EnterWorld();
    UiState::SelectedPlayerEquipment = EquipmentObject::Find(EquipmentPartTypeCode::武器, 1);
    GraphNodeLoader::LoadNode(nodes::角色装备升级);
    Tap("衣服");
    const std::vector<QRectF> button = BoxesOf("升级");
    // Each level costs more, until the bag runs short.
    for (int level = 0; level < 30 && !Sees("材料不足"); ++level) Tap("升级");
    See("材料不足");
    Picture("message_upgrade_refused");
    ExpectClear("材料不足", {"衣服"});
    ExpectApart("材料不足", button, "升级");
}

TEST_P(Messages, APaymentNoticeKeepsOffTheTabsAndTheOffer) {
    EnterWorld();
    Tap("充值");
    See("首充礼包");
    const std::vector<QRectF> offer = BoxesOf("￥6 购买");
    Tap("￥6 购买");
    See("本机演示");
    Picture("message_payment");
    ExpectClear("本机演示", {"超值礼包", "限时礼包", "累积充值", "超级月卡", "成长基金"});
    ExpectApart("本机演示", offer, "￥6 购买");
}

TEST_P(Messages, TheGreetingKeepsOffTheAccountItNamesAndTheButtons) {
    Type("账号", "demo");
    Type("密码", Sandbox::kPassword);
    Tap("登录");
    See("欢迎回来");
    Tap("close");
    SeeNo("新服开启公告");
    See("欢迎回来");
    Picture("message_greeting");
    ExpectClear("欢迎回来", {"设定密码", "公告", "版本"});
}

}  // namespace
}  // namespace vesk::test
