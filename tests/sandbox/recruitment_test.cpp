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
    /// The type ids of the notices of one recruit, after its result.
    std::vector<int16_t> Notices(int count) {
        hero->Await(SubEventCode{138});
        std::vector<int16_t> types;
        for (int i = 0; i < count; ++i) types.push_back(hero->Await(kNotice).Read<int16_t>(1));
        for (int i = 0; i < count; ++i) hero->Await(kAdded);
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

TEST_F(SandboxRecruitment, IngotsRunOut) {
    // A new purse holds 3000 ingots: three rounds of ten.
    for (int i = 0; i < 3; ++i) {
        hero->Send(kTen, {{1, uint8_t{3}}, {2, false}});
        Notices(10);
    }
    hero->Send(kTen, {{1, uint8_t{3}}, {2, false}});
    EXPECT_EQ(hero->AwaitToast(), "元宝不足");
}

}  // namespace
}  // namespace vesk::test
