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
        const auto general = BattleManager::Instance ? BattleManager::Instance->FindUnit(BattleUnitId::R_F_3) : nullptr;
        return general && *general->MmoName == "关云长";
    });
    Picture("generals_battle");
}

}  // namespace
}  // namespace vesk::test
