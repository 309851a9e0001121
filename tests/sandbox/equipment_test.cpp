// The sandbox's plain equipment: upgrades paid in silver and materials, and the refine state of a piece.

#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

class SandboxEquipment : public testing::Test {
protected:
    SandboxEquipment() {
        hero.emplace(sandbox, "demo");
        hero->Await(SubEventCode::加载地图);
        hero->Send(OperationEventCode::地图加载完成);
        hero->Send(OperationEventCode::客户端就绪);
        hero->Await(SubEventCode::Mmo_设置主控);
    }

    /// The level of each part, from a list push 111 or 128.
    std::vector<uint8_t> Levels(SubEventCode list) {
        std::vector<uint8_t> levels;
        for (const ParameterTable& slot : hero->Await(list).Rows(1)) levels.push_back(slot.Read<uint8_t>(2));
        return levels;
    }
    /// Silver owned and needed for the next level of the part.
    std::pair<int32_t, int32_t> Cost(OperationEventCode ask, SubEventCode answer, uint8_t part) {
        hero->Send(ask, {{1, part}});
        const ParameterTable cost = hero->Await(answer);
        return {cost.Read<int32_t>(1), cost.Read<int32_t>(2)};
    }

    Sandbox sandbox;
    std::optional<BareClient> hero;
};

TEST_F(SandboxEquipment, TheCharacterPaysForEachLevelAndTenLevelsGoAsFarAsTheBagReaches) {
    hero->Send(OperationEventCode{111}, {{1, 123}});
    EXPECT_EQ(Levels(SubEventCode{111}), (std::vector<uint8_t>{1, 2, 29, 30, 30}));
    EXPECT_EQ(Cost(OperationEventCode{112}, SubEventCode{112}, 1), std::pair(50000, 500));

    hero->Send(OperationEventCode{113}, {{1, uint8_t{1}}});
    EXPECT_EQ(Levels(SubEventCode{111})[0], 2);
    // Levels 2 to 4 take iron ore, of which the bag holds plenty; level 5 takes refined iron, which it lacks.
    hero->Send(OperationEventCode{1120}, {{1, uint8_t{1}}});
    EXPECT_EQ(Levels(SubEventCode{111})[0], 5);
    EXPECT_EQ(Cost(OperationEventCode{112}, SubEventCode{112}, 1).first, 50000 - 500 - 2000 - 4500 - 8000);

    hero->Send(OperationEventCode{113}, {{1, uint8_t{1}}});
    EXPECT_EQ(hero->AwaitToast(), "材料不足");
    hero->Send(OperationEventCode{113}, {{1, uint8_t{5}}});
    EXPECT_EQ(hero->AwaitToast(), "已是最高等级");
    EXPECT_EQ(Cost(OperationEventCode{112}, SubEventCode{112}, 5), std::pair(35000, 0)) << "the top costs nothing";
}

TEST_F(SandboxEquipment, AGeneralsListBringsTheRefineStateOfThePieceLastDetailed) {
    hero->Send(OperationEventCode::武将_列表, {{1, int32_t{0}}});
    const ObjectId first = hero->Await(SubEventCode::武将_列表).Rows(1)[0].Read<ObjectId>(0);

    hero->Send(OperationEventCode{128}, {{1, first}});
    EXPECT_EQ(Levels(SubEventCode{128}), (std::vector<uint8_t>{1, 2, 29, 30, 30}));
    EXPECT_FALSE(hero->Await(SubEventCode{131}).Read<bool>(1)) << "武器 is far below level 30";

    hero->Send(OperationEventCode{136}, {{1, uint8_t{4}}});
    EXPECT_EQ(hero->Await(SubEventCode{136}).Read<List>(1), (List{IntItem{16, 18}, IntItem{109, 300}}));
    hero->Send(OperationEventCode{128}, {{1, first}});
    Levels(SubEventCode{128});
    const ParameterTable state = hero->Await(SubEventCode{131});
    EXPECT_TRUE(state.Read<bool>(1));
    EXPECT_EQ(state.Read<int32_t>(2), 30) << "九彩云龙珠 in the bag";
    EXPECT_EQ(Cost(OperationEventCode{129}, SubEventCode{129}, 1), std::pair(50000, 400)) << "the general's price";
}

}  // namespace
}  // namespace vesk::test
