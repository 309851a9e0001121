// The sandbox's battles, as a client hears of them.

#include "shared/codes/battle_codes.h"
#include "shared/model/battle_unit_id.h"
#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

using namespace std::chrono_literals;
using enum BattleInstructionType;
using Seat = BattleUnitId;

// Fixture for battle tests with one client that is already past map loading. Fight starts a battle
// and returns when commands are wanted, Command sends one order, and TargetsOf reads the next
// video. They share one stream of fight events, so a test has to wait for them in the order in
// which they come.
class SandboxBattle : public testing::Test {
protected:
    SandboxBattle() { Connect(); }

    void Connect() {
        // The old client is gone before the new one is built, so a second call is a reconnection
        // under the same name and not a second client beside the first.
        hero.reset();
        hero.emplace(sandbox, "demo");
        hero->Await(SubEventCode::加载地图);
        hero->Send(OperationEventCode::地图加载完成);
        hero->Send(OperationEventCode::客户端就绪);
        hero->Await(SubEventCode::Mmo_设置主控);
    }
    /// Skips the fight events before it.
    ParameterTable Await(FightEventCode code) {
        for (;;) {
            const ParameterTable event = hero->Await(EventCode::FightChanelEvent);
            // Key 0 holds the fight event's own code. An event with another code is dropped and
            // cannot be awaited later.
            if (event[0] == Value(code)) return event;
        }
    }
    void Command(BattleInstructionType type, Seat target = Seat::B_B_3, uint8_t skill = 0, int16_t item = 0) {
        hero->Send(OperationEventCode::战斗_设置角色指令,
                   {{1, type}, {2, target}, {3, skill}, {4, item}, {5, ObjectId::Empty}});
    }
    void Fight(const std::string& line_up) {
        sandbox.Call("fight", {{1, line_up}});
        hero->Send(OperationCode::SetBattleVideoDone);
        Await(FightEventCode::InputStage);
    }
    /// Whom the unit strikes at in the next video.
    std::vector<Seat> TargetsOf(Seat attacker) {
        std::vector<Seat> targets;
        for (const ParameterTable& record : Await(FightEventCode::BattleVideo).Rows(1)) {
            // Records without key 13 name no target. A seat struck twice is listed twice, which
            // lets a test count the strikes.
            if (record[1] == Value(attacker) && record.Contains(13)) targets.push_back(record.Read<Seat>(13));
        }
        return targets;
    }

    Sandbox sandbox;
    std::optional<BareClient> hero;
};

TEST_F(SandboxBattle, FollowsCommandsToAVictory) {
    Fight("木人试招");
    Command(技能, Seat::B_F_3, 2);
    Command(普攻);
    EXPECT_THAT(TargetsOf(Seat::R_B_3), testing::Contains(Seat::B_F_3).Times(testing::Ge(2)));
    hero->Send(OperationCode::SetBattleVideoDone);
    Await(FightEventCode::BattleEnd);
    const ParameterTable spoils = hero->Await(SubEventCode::礼物提示框);
    EXPECT_EQ(spoils.Read<std::string>(1), "战斗胜利") << "told in the middle of the window";
    EXPECT_EQ(spoils.Read<std::string>(2), "经验 +20");
    hero->Send(OperationEventCode::角色_统计数据);
    EXPECT_EQ(hero->Await(SubEventCode::角色_统计数据)[2], Value(1)) << "the statistics count it";
}

TEST_F(SandboxBattle, AttacksForAPlayerWhoseCommandIsImpossibleOrLate) {
    Fight("禁军操演");
    Command(道具, Seat::R_B_3, 0, 12);
    EXPECT_EQ(hero->AwaitToast(), "道具已经用完，改为攻击");
    sandbox.SkipTime(61s);
    // The item was aimed at the hero's own seat, R_B_3, so a single strike at B_F_1 shows that the
    // target was replaced along with the command.
    EXPECT_THAT(TargetsOf(Seat::R_B_3), testing::ElementsAre(Seat::B_F_1));
}

TEST_F(SandboxBattle, GoesOnAfterALostConnection) {
    Fight("禁军操演");
    Command(普攻, Seat::B_B_4);
    Command(防御);
    Await(FightEventCode::BattleVideo);
    Connect();
    const std::vector<ParameterTable> units = Await(FightEventCode::BattleStart).Rows(6);
    ASSERT_EQ(units.size(), 7u);
    // Keys 4 and 5 are health and most health: a wounded unit shows that this is the battle under
    // way and not a fresh one.
    EXPECT_LT(units.back().Read<int32_t>(4), units.back().Read<int32_t>(5));
    // The lost client did not report the first video as watched, yet the battle has reached round
    // 2.
    EXPECT_EQ(Await(FightEventCode::RoundStage)[1], Value(int16_t{2}));
}

}  // namespace
}  // namespace vesk::test
