/*
 * Takes generals through their screen in both orientations, and checks that what is done there
 * reaches further. The first test stars, trains and renames one general, then looks for the new
 * name among the world's avatars and on the battlefield. The second stays on the screen for stars,
 * equipment, formations and skins.
 */
#include "client/screens/generals/generals.h"

#include "client/battle/flow/battle_manager.h"
#include "client/world/avatars/mmo_manager.h"
#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

using Generals = Journey;
VESK_IN_BOTH_ORIENTATIONS(Generals);

TEST_P(Generals, TrainsAGeneralThenSendsItToFollowAndToFight) {
    EnterWorld();
    Tap("武将");
    See("出战中");
    See("诸葛亮");
    Picture("generals");

    Tap("关羽");
    // 18 shards are held and the first star takes 10, so the tap below can succeed; the 8 left
    // over would not pay for the same again.
    See("18/10");
    Tap("升星");
    See("关羽升至1星");
    Picture("generals_star");

    Tap("修炼");
    TapBeside("伤害", "提升");
    See("修炼等级 1");
    Picture("generals_training");

    Tap("技能");
    Tap("青龙偃月");
    See("技能介绍");
    Picture("generals_skill");
    Press(Key::Escape);
    SeeNo("技能介绍");

    Tap("属性");
    Tap("改名");
    See("武将改名");
    Type("新名字", "关云长");
    Picture("generals_rename");
    Tap("确定");
    See("改名成功");
    See("关云长");

    Tap("出战");
    See("关云长");
    Tap("跟随");
    AwaitRequest(OperationEventCode::武将_设置跟随);
    Tap("close");
    SeeNo("修炼");
    // Both the type and the new name must match, so a follower still under its old name does not
    // pass.
    Await("the follower", [] {
        return MmoManager::Instance && MmoManager::Instance->MmoViewModelList.Find([](const MmoItemViewModel& avatar) {
            return avatar.MmoType == MmoTypeCode::Animal && avatar.MmoName == "关云长";
        });
    });
    Picture("generals_follower");

    sandbox.Call("talk", {{1, std::string("秦教头")}});
    Tap("与禁军切磋");
    See("speed");
    See("请为人物下令");
    Await("the general in the field", [] {
        // The manager and the unit can each be absent while the battle is being set up; either
        // case counts as not yet.
        const auto general = BattleManager::Instance ? BattleManager::Instance->FindUnit(BattleUnitId::R_F_3) : nullptr;
        return general && *general->MmoName == "关云长";
    });
    Picture("generals_battle");
}

TEST_P(Generals, ReadsTheStarsPutsAGeneralIntoAFormationAndBuysASkin) {
    EnterWorld();
    Tap("武将");
    See("出战中");
    Tap("升星详情");
    See("升至3星");
    Picture("generals_star_detail");
    // The close button is named by its neighbour, because the generals screen has a close of its
    // own.
    TapBeside("升至1星", "close");
    SeeNo("升至3星");
    See("出战中");

    Tap("装备");
    See("铁剑");
    Picture("generals_equipment");
    Tap("神兵");
    See("武器（空）");
    Tap("武器（空）");
    See("可用的");
    Picture("generals_equipment_bag");
    Tap("青釭剑");
    Tap("装备");
    SeeNo("武器（空）");
    Picture("generals_divine_weapon_worn");
    // The bag may still be open after the weapon is put on. Escape is pressed only then, as
    // otherwise it would go to the generals screen itself.
    if (Sees("可用的")) Press(Key::Escape);
    SeeNo("可用的");
    See("青釭剑");
    Tap("神兵升级");
    See("可升级的神兵");
    Press(Key::Escape);
    See("出战中");

    Tap("阵容");
    See("阵容一(最多5个武将)");
    TapBeside("阵容二(最多10个武将)", "加入");
    Await("the formation", [] {
        const auto& teams = 视图_武将::Instance->Formations.TeamList;
        // The general joined the second formation, which is index 1.
        return teams.size() == 2 && teams[1]->MemberList.size() == 1;
    });
    Picture("generals_formations");

    Tap("皮肤");
    See("金甲龙魂");
    Tap("金甲龙魂");
    See("1280 元宝（原价 1680）");
    Tap("购买");
    See("获得皮肤金甲龙魂");
    Tap("穿戴");
    // No general was tapped in this test, so the skin goes to the one that the screen had selected
    // on opening.
    See("赵云换上了金甲龙魂");
    Picture("generals_skins");
}

}  // namespace
}  // namespace vesk::test
