/*
 * Fights, watches and replays battles through the screen, with the sandbox server deciding the
 * blows. Begin enters the world and picks a battle from an NPC's menu. Each round then asks for
 * the hero's order first and the general's second, and plays once both are given. The tests read
 * the units by seat from BattleManager, and most end with AwaitWorldAgain, which checks that the
 * battle left nothing behind.
 */
#include "client/battle/behaviours/battle_spell.h"
#include "client/battle/flow/battle_manager.h"
#include "client/battle/units/unit_binder.h"
#include "client/net/network_factory.h"
#include "engine/core/clock.h"
#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

using Seat = BattleUnitId;
// The player's own two seats. In the battles that he fights, the B seats are the enemies he aims
// at.
constexpr Seat kHero = Seat::R_B_3, kGeneral = Seat::R_F_3;

class Battle : public Journey {
protected:
    /// Enters the world, and chooses from an NPC's menu.
    void Begin(const std::string& npc, std::string_view entry, const std::string& account = "demo") {
        EnterWorld(account);
        // The NPC is spoken to after the client has reported its map loaded, so the menu doesn't
        // open during loading.
        AwaitRequest(OperationEventCode::地图加载完成);
        Choose(npc, entry);
    }
    void Choose(const std::string& npc, std::string_view entry) {
        sandbox.Call("talk", {{1, npc}});
        Tap(entry);
        // The speed button coming and the bag button going mark the change from world to battle.
        See("speed");
        SeeNo("背包");
    }

    static std::shared_ptr<BattleItemViewModel> Unit(Seat seat) { return BattleManager::Instance->FindUnit(seat); }
    void TapUnit(Seat seat) {
        // A unit can be known before its figure is built, and the tap point comes from the figure.
        Await("the unit's figure", [&] { return Unit(seat) && Unit(seat)->Binder; });
        TapAt(Unit(seat)->Binder->TapPoint());
    }
    /// Presses a command, and aims it.
    void Command(std::string_view button, Seat target) {
        Tap(button);
        See("请点击一名");
        TapUnit(target);
    }
    void AwaitRound(int round) {
        See(Format("第{0}回合", round));
        See("请为人物下令");
    }
    void DefendWithGeneral() {
        See("请为武将下令");
        Tap("防御");
    }

    /// Takes the picture while the number still floats. It can't wait for things to settle.
    void PictureOfBlow(Seat victim, std::string_view name) {
        // The floating number is an entry in the victim's message list, so a list with something
        // in it means that a blow has just landed.
        Await("a blow", [&] { return Unit(victim) && !Unit(victim)->HeaderMessageList.empty(); });
        Frames(3);
        SavePicture(name);
    }
    void PictureOfSpell(std::string_view name) {
        Await("a spell",
              [] { return !BattleManager::Instance->CombatUnitContainer->GetAllBelow<BattleSpell>().empty(); });
        Pass(0.6f);
        SavePicture(name);
    }

    void SpeedUp() {
        // Each tap goes one step up, and waiting for the label keeps the second tap from coming
        // too early.
        for (const char* speed : {"2倍速", "3倍速"}) {
            Tap("speed");
            See(speed);
        }
        EXPECT_EQ(Clock::TimeScale(), 3);
    }
    void AwaitWorldAgain() {
        SeeNo("speed");
        See("背包");
        See("洛阳");
        EXPECT_FALSE(BattleState::IsBattleActive);
        EXPECT_EQ(Clock::TimeScale(), 1);
    }
};
VESK_IN_BOTH_ORIENTATIONS(Battle);

TEST_P(Battle, IsFoughtByHandAndFinishedByAutoMode) {
    Begin("秦教头", "与禁军切磋");
    AwaitRound(1);
    Picture("battle_commands");
    Tap("攻击");
    See("请点击一名敌人");
    // Escape takes back the aiming, after which the same command can be chosen again.
    Press(Key::Escape);
    Command("攻击", Seat::B_F_5);
    See("请为武将下令");
    Picture("battle_general_commands");
    // A tap on an enemy with no command chosen is a plain attack, which the wound on B_F_1 in
    // round 2 confirms.
    TapUnit(Seat::B_F_1);
    PictureOfBlow(Seat::B_F_5, "battle_strike");

    AwaitRound(2);
    // The bars are shares of 1, so a value below 1 is a wound and exactly 1 an untouched unit.
    EXPECT_LT(Unit(Seat::B_F_1)->HpBar, 1);
    EXPECT_EQ(Unit(Seat::B_F_3)->HpBar, 1);
    Tap("横扫千军");
    See("请点击一名敌人");
    Picture("battle_target");
    TapUnit(Seat::B_B_4);
    DefendWithGeneral();
    PictureOfBlow(Seat::B_B_4, "battle_skill");
    EXPECT_LT(Unit(kHero)->MpBar, 1);

    SpeedUp();
    AwaitRound(3);
    Tap("道具");
    See("黄芪");
    Picture("battle_items");
    Tap("黄芪");
    SeeNo("使用道具");
    TapUnit(kGeneral);
    DefendWithGeneral();
    // Read before the round plays out, so that the cure shows as a rise above it.
    const int32_t wounded = Unit(kGeneral)->Hp();
    Await("the cure", [&] { return Unit(kGeneral)->Hp() > wounded; });

    AwaitRound(4);
    Tap("召唤");
    See("诸葛亮");
    Picture("battle_summon");
    Tap("诸葛亮");
    DefendWithGeneral();
    AwaitRound(5);
    // The summoned general takes over the seat of the one before him.
    EXPECT_EQ(Unit(kGeneral)->MmoName, "诸葛亮");

    Command("开山斩", Seat::B_F_3);
    See("请为武将下令");
    TapUnit(Seat::B_B_2);
    Tap("自动");
    See("自动战斗中");
    Picture("battle_auto");
    See("战斗胜利");
    AwaitWorldAgain();
    SeeNo("自动战斗中");
    Picture("battle_won");
}

TEST_P(Battle, AMageCastsRecallsFleesAndLooksBack) {
    Begin("黄巾渠帅", "挑战张角", "friend");
    AwaitRound(1);
    Command("烈火燎原", Seat::B_B_3);
    DefendWithGeneral();
    PictureOfSpell("battle_spell");
    SpeedUp();
    AwaitRound(2);
    Tap("召还");
    DefendWithGeneral();
    AwaitRound(3);
    // With the general recalled his seat is empty, and this round needs no order for him.
    EXPECT_FALSE(Unit(kGeneral));
    Tap("逃跑");
    See("你退出了战斗");
    AwaitWorldAgain();

    Choose("秦教头", "录像：我的上一战");
    // The speed chosen in the last battle is kept for the replay, although the clock went back to
    // 1 in the world between.
    See("3倍速");
    Tap("退出录像");
    AwaitWorldAgain();
}

TEST_P(Battle, AStreakStartsAgainUntilThePlayerGivesUp) {
    Begin("演武木人", "试一试招");
    Tap("continuous");
    AwaitRequest(OperationEventCode::竖版_连续战斗开关);
    Tap("自动");
    See("战斗胜利");
    // The won battle's screen has to go first, so that the next taps land in the battle that the
    // streak starts by itself.
    SeeNo("speed");
    Tap("手动");
    Tap("认输");
    See("你退出了战斗");
    AwaitWorldAgain();
}

TEST_P(Battle, IsWatchedUntilTheViewerLeaves) {
    Begin("秦教头", "观战：三英战吕布");
    // In a fight this tap would order an attack. From a viewer it must send nothing, as the last
    // check confirms.
    TapUnit(Seat::B_B_3);
    PictureOfBlow(Seat::R_F_2, "battle_watch");
    See("第2回合");
    Tap("退出观战");
    AwaitWorldAgain();
    EXPECT_FALSE(sandbox.Received(OperationEventCode::战斗_设置角色指令));
}

TEST_P(Battle, IsReplayedToItsEnd) {
    Begin("秦教头", "录像：大破黄巾");
    See("退出录像");
    PictureOfSpell("battle_replay");
    SpeedUp();
    See("第2回合");
    // Nothing is tapped to leave: the replay reaches its end and closes by itself.
    AwaitWorldAgain();
    AwaitRequest(OperationEventCode::战斗_退出观战);
    EXPECT_FALSE(sandbox.Received(OperationCode::SetBattleVideoDone));
}

TEST_P(Battle, GoesOnAfterAConnectionLostInMidRound) {
    Begin("拦路山贼", "教训山贼");
    AwaitRound(1);
    TapUnit(Seat::B_F_2);
    DefendWithGeneral();
    // Waits until the round's result is on the screen, so the connection breaks after the fall and
    // before round 2.
    Await("the bandit's fall", [] { return Unit(Seat::B_F_2)->Hp() == 0; });
    sandbox.Drop();
    Await("the loss", [] { return !NetworkFactory::IsConnected(); });
    // A silent server keeps the client from coming straight back, which leaves the warning up long
    // enough to be seen.
    sandbox.GoSilent();
    See("网络异常");
    Picture("battle_disconnected");
    sandbox.GoSilent(false);
    AwaitRound(2);
    // The battle is taken up where it stood, so the fallen bandit must not be back on his feet.
    EXPECT_EQ(Unit(Seat::B_F_2)->Hp(), 0);
    Picture("battle_resumed");
    Tap("自动");
    See("战斗胜利");
    AwaitWorldAgain();
}

}  // namespace
}  // namespace vesk::test
