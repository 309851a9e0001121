// The sandbox's recruitment: a fixed order of generals, a free recruit now and then, and ingots for the rest.

#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

constexpr OperationEventCode kInfo{145}, kOnce{138}, kTen{139};
constexpr SubEventCode kNotice{4101}, kAdded{124};

class SandboxRecruitment : public testing::Test {
protected:
    SandboxRecruitment() {
        hero.emplace(sandbox, "demo");
        hero->Await(SubEventCode::加载地图);
    }

    ParameterTable Info() {
        hero->Send(kInfo);
        return hero->Await(SubEventCode{145});
    }
    /// The type ids of the notices of one recruit, after its result; `again` gets those that came as shards.
    std::vector<int16_t> Notices(int count, std::vector<int16_t>* again = nullptr) {
        hero->Await(SubEventCode{138});
        std::vector<int16_t> types;
        int added = 0;
        for (int i = 0; i < count; ++i) {
            const ParameterTable notice = hero->Await(kNotice);
            types.push_back(notice.Read<int16_t>(1));
            if (notice.Read<bool>(2)) {
                ++added;
            } else if (again) {
                again->push_back(types.back());
            }
        }
        for (int i = 0; i < added; ++i) hero->Await(kAdded);
        hero->Await(SubEventCode{145});
        return types;
    }

    Sandbox sandbox;
    std::optional<BareClient> hero;
};

TEST_F(SandboxRecruitment, TheFirstIsFreeAndTheOrderIsFixedForEachCountry) {
    EXPECT_TRUE(Info().Read<bool>(8));
    hero->Send(kOnce, {{1, uint8_t{0}}, {2, false}});
    EXPECT_EQ(Notices(1), std::vector<int16_t>{1});
    EXPECT_FALSE(Info().Read<bool>(8));

    hero->Send(kTen, {{1, uint8_t{0}}});
    EXPECT_EQ(Notices(10), (std::vector<int16_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    hero->Send(kOnce, {{1, uint8_t{1}}, {2, false}});
    EXPECT_EQ(Notices(1), std::vector<int16_t>{7});
    EXPECT_EQ(Info().Read<int32_t>(7), 200 - 12);

    // The free recruit comes back after a quarter of an hour.
    sandbox.SkipTime(std::chrono::seconds(900));
    EXPECT_TRUE(Info().Read<bool>(8));
}

TEST_F(SandboxRecruitment, AGeneralDrawnAgainComesAsItsShards) {
    // The first ten of the fixed order hold the four companions that the demo character starts with.
    std::vector<int16_t> again;
    hero->Send(kTen, {{1, uint8_t{0}}, {2, false}});
    Notices(10, &again);
    ASSERT_FALSE(again.empty());
    const List shards = hero->Await(SubEventCode::提示_获得道具).Read<List>(1);
    ASSERT_EQ(shards.size(), again.size());
    for (const Value& shard : shards) EXPECT_EQ(shard.As<IntIntItem>().value_or(IntIntItem{}).V, 10);

    hero->Send(OperationEventCode::武将_列表, {{1, int32_t{0}}});
    EXPECT_EQ(hero->Await(SubEventCode::武将_列表).Rows(1).size(), 4 + 10 - again.size()) << "one general a type";
}

TEST_F(SandboxRecruitment, IngotsRunOut) {
    // A new purse holds 3000 ingots: three rounds of ten.
    for (int i = 0; i < 3; ++i) {
        hero->Send(kTen, {{1, uint8_t{3}}, {2, false}});
        Notices(10);
    }
    hero->Send(kTen, {{1, uint8_t{3}}, {2, false}});
    EXPECT_EQ(hero->AwaitToast(), "元宝不足");
}

TEST_F(SandboxRecruitment, TheBagForAPurposeHoldsOnlyWhatFitsIt) {
    hero->Send(OperationEventCode{146}, {{1, int16_t{20}}});
    const std::vector<ParameterTable> tokens = hero->Await(SubEventCode{146}).Rows(1);
    ASSERT_FALSE(tokens.empty());
    for (const ParameterTable& item : tokens) EXPECT_EQ(item.Read<int16_t>(2), 20);

    // A general that is not the player's gets nothing.
    hero->Send(OperationEventCode{146}, {{1, int16_t{20}}, {4, ObjectId::FromNumber(12345)}});
    EXPECT_EQ(hero->AwaitToast(), "没有这名武将");
}

}  // namespace
}  // namespace vesk::test
