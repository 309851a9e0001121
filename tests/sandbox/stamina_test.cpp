// Stamina as a client sees it: entries into activities take it, a short purse refuses and points to the share
// screen, and time brings it back up to the cap.

#include "shared/codes/activity_codes.h"
#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

using namespace std::chrono_literals;
using enum OperationEventCode;

class SandboxStamina : public testing::Test {
protected:
    /// Takes balance pushes until one shows this much stamina.
    void AwaitStamina(int32_t expected) {
        while (demo.Await(SubEventCode::货币_更新).Read<int32_t>(4) != expected) {
        }
    }
    void ClimbTheTower() { demo.Send(点击菜单, {{1, uint8_t{9}}, {2, uint8_t{110}}}); }
    int32_t SpentForTheAchievement() {
        demo.Send(成就_最近成就);
        for (const ParameterTable& row : demo.Await(SubEventCode::成就_最近成就).Rows(1)) {
            if (row.Read<uint8_t>(2) == static_cast<uint8_t>(AchievementType::消耗体力数量))
                return row.Read<int32_t>(4);
        }
        ADD_FAILURE() << "no achievement for the stamina spent";
        return -1;
    }

    Sandbox sandbox;
    BareClient demo{sandbox, "demo"};
};

TEST_F(SandboxStamina, EntriesCostItTimeBringsItBackAndAShortPurseIsRefused) {
    AwaitStamina(100);
    // A round of errands is one entry: its first favour costs, whether taken from the clerk or the list.
    demo.Send(活动_调用, {{1, uint8_t{1}}});
    AwaitStamina(95);
    EXPECT_EQ(SpentForTheAchievement(), 5);

    sandbox.Call("stamina", {{1, int32_t{3}}}, Sandbox::kDemoCharacter);
    AwaitStamina(3);
    ClimbTheTower();
    EXPECT_EQ(demo.AwaitToast(), "体力不足，体力随时间慢慢恢复，也可以饮用体力药水补充");
    demo.Await(SubEventCode::提醒体力不足);
    EXPECT_EQ(SpentForTheAchievement(), 5);

    // Five points each half hour, counted on the return; a part of a period waits for the next.
    sandbox.SkipTime(70min);
    demo.Send(场景就绪);
    AwaitStamina(13);
    // Never beyond the cap, however long away.
    sandbox.SkipTime(48h);
    demo.Send(场景就绪);
    AwaitStamina(100);

    ClimbTheTower();
    AwaitStamina(95);
    EXPECT_EQ(SpentForTheAchievement(), 10);
}

TEST_F(SandboxStamina, TheDungeonsSayWhatAnEntryCostsAndARefusedOneKeepsTheDaysEntries) {
    constexpr uint8_t kHerbGarden = 2;
    sandbox.Call("stamina", {{1, int32_t{4}}}, Sandbox::kDemoCharacter);
    demo.Send(竖版_获取副本详情, {{1, kHerbGarden}});
    EXPECT_THAT(demo.Await(SubEventCode::竖版_发送副本详情).Read<std::string>(2),
                testing::HasSubstr("每次挑战或扫荡消耗体力5点"));
    demo.Send(竖版_开始挑战副本, {{1, kHerbGarden}, {2, ActivityDifficultyType::普通}});
    demo.Await(SubEventCode::提醒体力不足);
    demo.Send(竖版_获取副本详情, {{1, kHerbGarden}});
    EXPECT_EQ(demo.Await(SubEventCode::竖版_发送副本详情).Read<std::string>(14), "今日剩余3/3次");

    demo.Send(活动_列表);
    for (const ParameterTable& row : demo.Await(SubEventCode::活动_列表).Rows(1)) {
        if (row.Read<uint8_t>(1) == kHerbGarden) EXPECT_EQ(row.Read<std::string>(2), "全天 体力5");
        if (row.Read<std::string>(6) == "科举答题") EXPECT_EQ(row.Read<std::string>(2), "11:00-23:00");
    }
}

}  // namespace
}  // namespace vesk::test
