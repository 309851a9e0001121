#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

using Events = Journey;
VESK_IN_BOTH_ORIENTATIONS(Events);

TEST_P(Events, FollowsTheDuelKingAndSeesABattleAgain) {
    EnterWorld();
    Tap("征战");
    Tap("单挑王");
    AwaitRequest(OperationEventCode::我是单挑王_查看我的武将);
    See("晋级");
    Tap("八强");
    AwaitRequest(OperationEventCode::我是单挑王_查看我的武将);
    See("晋级");
    Picture("duel_king");
    Tap("录像");
    AwaitRequest(OperationEventCode::战斗_战斗录像);
    Tap("退出录像");
    See("八强");

    // The event is played through: its champion is one of the player's generals.
    Tap("冠军");
    AwaitRequest(OperationEventCode::我是单挑王_查看我的武将);
    See("赵云");
    See("夺冠");
    Picture("duel_king_champion");
}

TEST_P(Events, SavesAMeleeSlotAndSeesAMeleeBattleAgain) {
    EnterWorld();
    Tap("征战");
    Tap("诸侯混战");
    AwaitRequest(OperationEventCode::诸侯混战_面板信息);
    See("混战排名");
    See("云中客");
    // The ranking counts the battles fought: 30 points a victory.
    See("一剑霜寒");
    See("210");
    Picture("lords_melee");
    Tap("配置4");
    See("配置4已保存");
    Tap("录像");
    AwaitRequest(OperationEventCode::战斗_战斗录像);
    Tap("退出录像");
    See("混战战报");
}

}  // namespace
}  // namespace vesk::test
