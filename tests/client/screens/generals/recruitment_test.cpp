/*
 * Checks the recruitment screen from both sides: what its commands send for a chosen country and
 * means of payment, and how the server's answers change the countdown, the pool and the last
 * general drawn. The fixture loads the screen, opens its node and empties the request queue, so a
 * test sees what its own actions send. Recruit results (event 138) and general notices (event
 * 4101) arrive separately, and their order decides what is shown. The notice for obtained generals
 * is a shared instance that this screen also drives.
 */
#include "client/screens/generals/recruitment.h"

#include "client/items/register.h"
#include "client/screens/generals/obtained_general.h"
#include "client/screens/generals/recruitment_register.h"
#include "client/world/hud/task_progress.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

// Pushes 145 and 138 carry the same numbers as the requests that they answer.
constexpr OperationEventCode kInfo{145}, kOnce{138}, kTen{139};

struct RecruitmentTest : ScreenTest {
    RecruitmentTest() : ScreenTest({RegisterItems, RegisterRecruitment}) {
        tables.Add(AnimalObject{.Id = 1, .AnimalName = "关羽", .Quality = AnimalQualityTypeCode::封侯神将});
        tables.Add(AnimalObject{.Id = 2, .AnimalName = "张飞", .Quality = AnimalQualityTypeCode::神将});
        OpenNode("其他", "武将招募");
        // Opening the node asks for the screen's state; taking that request here keeps it out of
        // the tests' expectations.
        server.Take();
    }

    // With the defaults, no country is set (key 1), 7 recruit tokens are held (3), the price is
    // 100 (5), 9 recruits remain (7) and one is free (8). Keys left out of a custom table read as
    // zero or false, as the countdown test relies on for the free recruit.
    void PushInfo(ParameterTable table = {{1, uint8_t{0}}, {3, 7}, {5, 100}, {7, 9}, {8, true}}) {
        server.Push(SubEventCode{145}, std::move(table));
        Step();
    }

    视图_武将招募& screen = Load<视图_武将招募>();
};

TEST_F(RecruitmentTest, TheCountryFilterTogglesAndIsSentWithEachRecruit) {
    screen.选择阵营.Execute("魏");
    EXPECT_EQ(*screen.RangeName, "魏国阵营");
    screen.招募一次.Execute();
    // Choosing the active country again clears the filter, so the later request for ten carries
    // country 0 where the first carried 1.
    screen.选择阵营.Execute("魏");
    EXPECT_EQ(*screen.RangeName, "全部阵营");
    // This sends nothing by itself. It switches parameter 2 from false to true for the recruits
    // that follow.
    screen.使用招募令.Execute();
    screen.招募十次.Execute();
    screen.选择阵营.Execute("群");
    EXPECT_EQ(*screen.RangeName, "群雄阵营");
    // An unknown name is ignored and leaves the filter as it was; it does not fall back to all
    // countries.
    screen.选择阵营.Execute("不是阵营");
    EXPECT_EQ(*screen.RangeName, "群雄阵营");
    EXPECT_EQ(server.Take(),
              (Requests{Request(kOnce, {{1, uint8_t{1}}, {2, false}}), Request(kTen, {{1, uint8_t{0}}, {2, true}})}));

    // The tabs follow the filter, and a tab's tap is the same choice.
    std::vector<bool> selected;
    for (const auto& tab : screen.Countries) selected.push_back(tab->Selected);
    EXPECT_EQ(selected, (std::vector<bool>{false, false, false, false, true}));
    screen.Countries[2]->ClickCommand.Execute();
    EXPECT_EQ(*screen.RangeName, "蜀国阵营");

    // Showing again starts from all countries and asks again.
    screen.View->Hide(/*instant=*/true);
    screen.View->Show(/*instant=*/true);
    EXPECT_EQ(*screen.Country, CountryTypeCode::中立);
    EXPECT_EQ(*screen.RangeName, "全部阵营");
    EXPECT_EQ(server.Take(), Requests{Request(kInfo)});
}

// The countdown runs for 15 minutes, or 900 seconds. The extra 0.05 s carries the clock just past
// a tick, so the checks do not depend on rounding at the boundary: 1.05 s reads 00:14:59, and 899
// s more reads 00:00:00.
TEST_F(RecruitmentTest, TheCountdownRestartsWithEachAnswerAndAsksEverySecondAtZero) {
    PushInfo();
    EXPECT_EQ(*screen.PropAmount, 7);
    EXPECT_EQ(*screen.Price, 100);
    EXPECT_EQ(*screen.RemainCount, 9);
    EXPECT_TRUE(screen.Free);
    EXPECT_FALSE(screen.HasCountry);
    StepSeconds(1.05);
    EXPECT_EQ(*screen.TimeString, "00:14:59");

    StepSeconds(899);
    EXPECT_EQ(*screen.TimeString, "00:00:00");
    // Drops what was sent on the way to zero, so that the next three seconds account for exactly
    // three requests.
    server.Take();
    StepSeconds(3);
    EXPECT_EQ(server.Take(), (Requests{Request(kInfo), Request(kInfo), Request(kInfo)}));

    PushInfo({{1, uint8_t{2}}});
    EXPECT_TRUE(screen.HasCountry);
    EXPECT_FALSE(screen.Free);
    // The answer has restarted the clock at 15 minutes, so two ticks give 00:14:58 and the
    // requests of each second have stopped.
    StepSeconds(2.05);
    EXPECT_EQ(server.Take(), Requests{});
    EXPECT_EQ(*screen.TimeString, "00:14:58");
}

TEST_F(RecruitmentTest, AQuickRecruitPaysByItsKindAndRunsOneAtATime) {
    EXPECT_EQ(*screen.招募类型, RecruitmentType::消耗10个元宝);
    const struct {
        const char* kind;
        OperationRequest sent;
    } cases[] = {
        {"消耗1个招募令", Request(kOnce, {{1, uint8_t{0}}})},
        {"消耗10个元宝", Request(kOnce, {{1, uint8_t{0}}, {2, true}})},
        {"连续10次招募", Request(kTen, {{1, uint8_t{0}}})},
    };
    for (const auto& c : cases) {
        screen.点击招募类型按钮.Execute(c.kind);
        // An unknown kind must leave the one just chosen in force, or the request checked below
        // would be that of another kind.
        screen.点击招募类型按钮.Execute("不是类型");
        screen.TestAdd.Execute();
        screen.TestAdd.Execute();  // still under way
        EXPECT_EQ(server.Take(), Requests{c.sent}) << c.kind;
        EXPECT_TRUE(screen.IsShowing);
        // The end of the progress bar releases the screen for the next recruit. Without it
        // IsShowing stays true, and the next case's command would send nothing.
        视图_任务进度条::OnTaskStop.Raise();
        EXPECT_FALSE(screen.IsShowing);
    }
    screen.TestAdd.Execute();
    PushInfo();  // an answer ends it too
    EXPECT_FALSE(screen.IsShowing);
}

TEST_F(RecruitmentTest, TheResultShowsTheNewestWaitingGeneral) {
    auto& notice = *视图_获得武将提示::Instance;
    server.Push(SubEventCode{4101}, {{1, int16_t{1}}, {2, true}});
    server.Push(SubEventCode{4101}, {{1, int16_t{2}}, {2, true}});
    Step();
    EXPECT_EQ(*notice.AnimalName, "关羽");
    // The recruit's answer moves the notice on without a confirmation: general 1 gives way to 2,
    // and then nothing waits.
    server.Push(SubEventCode{138});
    Step();
    EXPECT_EQ(*notice.AnimalName, "张飞");
    EXPECT_FALSE(notice.HasNext);
}

TEST_F(RecruitmentTest, TheBannerAndThePoolFollowTheCountryAndTheLastGeneralDrawnStays) {
    auto names = [](const auto& list) {
        std::vector<std::string> names;
        for (const auto& row : list) names.push_back(row->ModelName);
        return names;
    };
    // The lords stand on the banner of every country, whether the table knows them or not.
    EXPECT_EQ(names(screen.Banner), (std::vector<std::string>{"曹操", "刘备", "孙权"}));
    // The two generals of the fixture are not enabled, so the pool counts none, though the banner
    // already has its three lords.
    EXPECT_EQ(*screen.PoolText, "全部阵营可招 0 名武将");
    tables.Add(AnimalObject{.Id = 3, .AnimalName = "刘备", .Country = CountryTypeCode::蜀, .Enable = true});
    tables.Add(AnimalObject{.Id = 4, .AnimalName = "马超", .Country = CountryTypeCode::蜀, .Enable = true});
    tables.Add(AnimalObject{.Id = 5, .AnimalName = "黄月英", .Country = CountryTypeCode::蜀});
    tables.Add(AnimalObject{.Id = 6, .AnimalName = "曹操", .Country = CountryTypeCode::魏, .Enable = true});
    // The rows were added after the screen had loaded; choosing a country rebuilds the pool from
    // the table. 黄月英 is of this country but not enabled, so two names remain.
    screen.选择阵营.Execute("蜀");
    EXPECT_EQ(names(screen.Pool), (std::vector<std::string>{"刘备", "马超"}));
    EXPECT_EQ(names(screen.Banner), names(screen.Pool));
    EXPECT_EQ(*screen.PoolText, "蜀国阵营可招 2 名武将");
    screen.选择阵营.Execute("蜀");
    // With the filter cleared, the enabled generals of all countries count: 刘备, 马超 and 曹操.
    EXPECT_EQ(screen.Pool.size(), 3u);

    // Of the generals that follow a recruit's answer, the best stays; the next answer starts again.
    EXPECT_EQ(*screen.Last, nullptr);
    server.Push(SubEventCode{138});
    server.Push(SubEventCode{4101}, {{1, int16_t{4}}, {2, true}});
    server.Push(SubEventCode{4101}, {{1, int16_t{99}}, {2, true}});  // a general that the table lacks
    // 关羽 has the best quality of the batch, so he replaces 马超 and the later 张飞 does not replace
    // him. His flag is false, which selects the note about fragments.
    server.Push(SubEventCode{4101}, {{1, int16_t{1}}, {2, false}});
    server.Push(SubEventCode{4101}, {{1, int16_t{2}}, {2, true}});
    ASSERT_NE(*screen.Last, nullptr);
    EXPECT_EQ(*(*screen.Last)->ModelName + " " + *screen.LastNote, "关羽 已有此将，化为武将碎片");
    server.Push(SubEventCode{138});
    // 刘备 has the same default quality as 马超, whom 关羽 displaced. He can appear here because the
    // second answer cleared the best so far.
    server.Push(SubEventCode{4101}, {{1, int16_t{3}}, {2, true}});
    EXPECT_EQ(*(*screen.Last)->ModelName + " " + *screen.LastNote, "刘备 已加入武将");
}

TEST_F(RecruitmentTest, CloseReturnsTheGraphToDefault) {
    screen.CloseButton.Execute();
    // Hiding may take several steps, so this waits for the result instead of checking right after
    // the command.
    StepUntil([&] { return !screen.IsVisible(); });
}

}  // namespace
}  // namespace vesk::test
