#include "client/items/instance_dialog.h"
#include "client/screens/character/character.h"
#include "client/screens/generals/equipment/treasure_refine.h"
#include "shared/codes/item_codes.h"
#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

using Gains = std::vector<std::pair<std::string, std::string>>;

template <class Row>
Gains Read(const ObservableList<Row>& list) {
    Gains gains;
    // The detail signs its values, and the refine screen does not.
    for (const auto& row : list) {
        const std::string& value = row->GainValue;
        gains.emplace_back(*row->Name, value.starts_with('+') ? value.substr(1) : value);
    }
    return gains;
}

struct Refine : Journey {
    void OpenSword() {
        Tap("青釭剑");
        See("炼化属性");
    }
    /// The refines of the detail that is open.
    static Gains DetailRefines() { return Read(视图_道具实例详情::Instance->RefineGain); }
};
VESK_IN_BOTH_ORIENTATIONS(Refine);

// The refine screen starts from the refines that the detail lists, and the detail shows what the screen saved.
TEST_P(Refine, ADivineWeaponsRefinesAgreeBetweenItsScreenAndItsDetail) {
    EnterWorld();
    sandbox.Call("give", {{1, static_cast<int16_t>(PropType::高级九彩云龙珠)}, {2, 40}});
    Tap("背包");
    Tap("装备");
    OpenSword();
    const Gains listed = DetailRefines();
    ASSERT_FALSE(listed.empty());
    Picture("refine_detail_before");

    Tap("炼化");
    See("可炼化的神兵");
    const auto& screen = *视图_神兵炼化::Instance;
    Await("the refines", [&] { return !screen.RefineGain.empty(); });
    EXPECT_EQ(Read(screen.RefineGain), listed);
    SeeNo("还没有炼化属性");
    for (const auto& [name, value] : listed) See(value);
    Picture("refine_screen");

    Tap("炼化");
    See("本次炼化结果（未保存）");
    Await("the roll", [&] { return !screen.UnsavedGain.empty(); });
    const Gains rolled = Read(screen.UnsavedGain);
    Tap("保存属性");
    Await("the saved refines", [&] { return Read(screen.RefineGain) == rolled; });
    Picture("refine_saved");
    Press(Key::Escape);
    SeeNo("可炼化的神兵");

    OpenSword();
    Await("the detail's refines", [&] { return DetailRefines() == rolled; });
    Picture("refine_detail_after");

    // Worn, the sword keeps them: in its detail, in the hero's gains, and back in the bag.
    Tap("装备");
    SeeNo("道具详情");
    Press(Key::Escape);
    SeeNo("整理");
    Tap("角色头像");
    See("角色战力");
    See("致命率");
    Tap("统计");
    See("炼化次数");
    Await("the refine counted", [] { return 视图_角色::Instance->RefineAmount == 1; });
    Picture("refine_statistics");
    Tap("神兵");
    Tap("青釭剑");
    See("卸下");
    Await("the worn sword's refines", [&] { return DetailRefines() == rolled; });
    Picture("refine_worn");
    Tap("卸下");
    SeeNo("卸下");
    Press(Key::Escape);
    SeeNo("角色战力");
    Tap("背包");
    Tap("装备");
    OpenSword();
    Await("the refines after taking it off", [&] { return DetailRefines() == rolled; });
}

// The item menu's recast, temper and exchange answer with what became of the piece, and its detail shows it.
TEST_P(Refine, ThePieceIsRecastTemperedAndExchangedFromTheBag) {
    const auto own = [] { return Read(视图_道具实例详情::Instance->SBGain); };
    EnterWorld();
    Tap("背包");
    Tap("装备");
    OpenSword();
    const Gains came = own();
    Tap("重铸");
    See("青釭剑重铸完成");
    SeeNo("这件道具不能这样使用");
    Picture("bag_recast");
    OpenSword();
    Await("the recast gains", [&] { return !own().empty() && own() != came; });
    const Gains recast = own();
    Tap("精炼");
    See("青釭剑精炼完成");
    SeeNo("这件道具不能这样使用");
    Picture("bag_temper");
    OpenSword();
    Await("the tempered gains", [&] { return !own().empty() && own() != recast; });
    Press(Key::Escape);

    // One at the top of its chain is exchanged for the top of another.
    sandbox.Call("give", {{1, int16_t{15025}}, {2, 1}});
    Tap("龙胆枪");
    Tap("兑换");
    See("龙胆枪换成了青釭剑");
    SeeNo("龙胆枪");
    Picture("bag_exchange");
}

}  // namespace
}  // namespace vesk::test
