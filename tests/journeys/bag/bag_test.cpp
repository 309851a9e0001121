/*
 * Walks through the bag as a player would: using items, reading their details, and making room
 * when it is full. The slot counter, such as 27/36, carries the second test, where each step
 * builds on the count before it.
 */
#include "client/items/static_dialog.h"
#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

struct Bag : Journey {
    void OpenBag() {
        EnterWorld();
        Tap("背包");
        See("27/36");
    }
    void Give(int16_t item, int32_t amount) { sandbox.Call("give", {{1, item}, {2, amount}}); }
};
VESK_IN_BOTH_ORIENTATIONS(Bag);

TEST_P(Bag, UsesItemsAndSeesWhatWasObtained) {
    OpenBag();
    Picture("bag");
    Tap("新手礼包");
    See("已绑定");
    Picture("bag_item");
    Tap("使用");
    See("获得道具");
    Picture("bag_obtained");
    Tap("人物经验丹");
    See("获取途径");
    Picture("bag_item_kind");
    Tap("行侠仗义");
    See("可以从「行侠仗义」得到");
    Tap("收下");
    SeeNo("新手礼包");
    See("党参");

    Tap("大袋银币");
    Tap("使用多个");
    Type("amount", "3");
    Tap("使用");
    See("×30000");
    Tap("收下");

    Tap("装备");
    Picture("bag_equipment");
    Tap("青釭剑");
    See("炼化属性");
    Picture("bag_divine_weapon");
    Press(Key::Escape);
    Tap("八卦羽扇");
    See("仙器属性");
    Picture("bag_artifact");
    Press(Key::Escape);
    SeeNo("道具详情");

    // The equipment screens' way into the same dialog.
    视图_道具静态详情::ShowPlayerEquipment(EquipmentObject::Find(EquipmentPartTypeCode::武器, 2));
    See("基础属性");
    Picture("bag_plain_equipment");
    Press(Key::Escape);
    SeeNo("道具介绍");
    Press(Key::Escape);
    SeeNo("整理");
}

TEST_P(Bag, MakesRoomAndTakesFromTheTemporaryBag) {
    OpenBag();
    Give(ToNumber(PropType::改名卡), 99 * 9 + 5);  // nine slots' worth, and five too many
    // 27 used slots and 9 new stacks fill all 36, so the last 5 cards go to the temporary bag.
    See("36/36");
    Tap("临时");
    See("万年雪莲");
    See("改名卡");
    Picture("bag_temporary");
    Tap("万年雪莲");
    See("请先整理或扩展");

    Tap("整理");  // joins the two stacks of 黄芪
    See("35/36");
    Tap("扩展");
    See("花费20元宝，为背包增加6个格子吗？");
    Tap("确定");
    // The 6 bought slots raise the limit from 36 to 42, and the 35 in use stay.
    See("35/42");

    Tap("临时");
    Tap("精铁锭");
    See("36/42");
    // The toast names the item too, so it must fade before the next check can speak for the list.
    SeeNo("精铁锭已放入背包");
    SeeNo("精铁锭");
    Tap("其他");
    ScrollTo("精铁锭");
}

}  // namespace
}  // namespace vesk::test
