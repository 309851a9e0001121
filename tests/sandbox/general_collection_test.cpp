// The sandbox's teams of generals and its immortal soul.

#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

// Starts each test with the demo character on its map and under the client's control.
class SandboxGeneralCollection : public testing::Test {
protected:
    SandboxGeneralCollection() {
        hero.emplace(sandbox, "demo");
        hero->Await(SubEventCode::加载地图);
        // Both reports follow the map push, and control is awaited last, so the pushes of entering
        // are behind the test.
        hero->Send(OperationEventCode::地图加载完成);
        hero->Send(OperationEventCode::客户端就绪);
        hero->Await(SubEventCode::Mmo_设置主控);
    }

    /// The position of each general of the team push, by name.
    std::map<std::string, uint8_t> Team() {
        // Sends no request: it takes the next team push, so each call must follow a request that
        // causes one.
        const ParameterTable team = hero->Await(SubEventCode::武将队伍_队伍信息);
        std::map<std::string, uint8_t> positions;
        for (const ParameterTable& general : team.Rows(2)) {
            positions[general.Read<std::string>(2)] = general.Read<uint8_t>(6);
        }
        return positions;
    }
    // Asks for the team and uses up the answer, which leaves the next push for Team().
    ObjectId IdOf(const std::string& name) {
        hero->Send(OperationEventCode::武将队伍_队伍信息);
        for (const ParameterTable& general : hero->Await(SubEventCode::武将队伍_队伍信息).Rows(2)) {
            if (general.Read<std::string>(2) == name) return general.Read<ObjectId>(1);
        }
        throw std::out_of_range(name);
    }

    Sandbox sandbox;
    // Declared after the sandbox, so the client goes first and the server is still there when it
    // does.
    std::optional<BareClient> hero;
};

TEST_F(SandboxGeneralCollection, AGeneralHoldsOnePositionATeamAndTheCharactersSeatIsKept) {
    const ObjectId zhao = IdOf("赵云");
    hero->Send(OperationEventCode::武将队伍_武将上场, {{1, zhao}, {2, uint8_t{6}}});
    EXPECT_EQ(Team()["赵云"], 6);
    hero->Send(OperationEventCode::武将队伍_武将上场, {{1, zhao}, {2, uint8_t{7}}});
    EXPECT_EQ(Team()["赵云"], 7);

    // Position 3 of the first team is the character's own seat. The refusal must leave the general
    // at 7.
    hero->Send(OperationEventCode::武将队伍_武将上场, {{1, zhao}, {2, uint8_t{3}}});
    EXPECT_EQ(hero->AwaitToast(), "主角位置不可替换");

    hero->Send(OperationEventCode::武将队伍_切换队伍, {{1, uint8_t{3}}});
    EXPECT_EQ(Team()["赵云"], 0);
    // In team 3 the same position is open to a general, so the rule above isn't about the number
    // alone.
    hero->Send(OperationEventCode::武将队伍_武将上场, {{1, zhao}, {2, uint8_t{3}}});
    EXPECT_EQ(Team()["赵云"], 3);
    hero->Send(OperationEventCode::武将队伍_武将下场, {{1, uint8_t{3}}});
    EXPECT_EQ(Team()["赵云"], 0);

    hero->Send(OperationEventCode::武将队伍_切换队伍, {{1, uint8_t{1}}});
    // Back in team 1 the general is still at 7: each team keeps its own positions, whatever was
    // changed in the other.
    EXPECT_EQ(Team()["赵云"], 7);
}

TEST_F(SandboxGeneralCollection, ExperienceBoughtWithIngotsFillsTheSoulsLevels) {
    hero->Send(OperationEventCode::仙魂_页面打开);
    const ParameterTable first = hero->Await(SubEventCode::仙魂_基础信息);
    EXPECT_EQ(first.Read<int32_t>(1), 1);
    EXPECT_EQ(first.Read<int64_t>(3), 1000);
    const int32_t ingots = first.Read<int32_t>(5);

    ParameterTable soul;
    for (int times = 0; times < 5; ++times) {
        hero->Send(OperationEventCode::仙魂_增加经验值);
        soul = hero->Await(SubEventCode::仙魂_基础信息);
    }
    EXPECT_EQ(soul.Read<int32_t>(1), 2);
    // Level 1 takes 1000, and what was bought beyond that counts towards level 2 and isn't lost.
    // Five purchases cost 500 ingots, 100 each.
    EXPECT_EQ(soul.Read<int64_t>(2), 250);
    EXPECT_EQ(soul.Read<int32_t>(5), ingots - 500);

    hero->Send(OperationEventCode::仙魂_重置仙将);
    EXPECT_EQ(hero->AwaitToast(), "仙将已重置");
    EXPECT_EQ(hero->Await(SubEventCode::仙魂_基础信息).Read<int32_t>(1), 1);
}

}  // namespace
}  // namespace vesk::test
