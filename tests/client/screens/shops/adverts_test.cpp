/*
 * Exercises the advert, recruit and referral screens against a fake server and a fake device. The
 * HUD is registered as well because one push must also light a flag on the dock, and since the HUD
 * sends requests of its own, the tests read the server through a filter that keeps just the codes
 * these screens use. Time is moved by hand with Step and StepSeconds, so countdowns, reconnects
 * and screenshots happen at known points.
 */
#include "client/screens/shops/adverts.h"

#include "client/screens/shops/referrals.h"
#include "client/screens/shops/register.h"
#include "client/world/hud/dock.h"
#include "client/world/hud/register.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

struct AdvertScreensTest : ScreenTest {
    AdvertScreensTest() : ScreenTest({RegisterHud, RegisterShops}) {}

    /// What these screens sent, without what the HUD asks for meanwhile.
    Requests Ours() {
        // Take empties the server's queue, so requests with other codes are dropped for good here.
        // Some tests call this once after loading just to discard what the load sent.
        Requests ours;
        for (OperationRequest& request : server.Take()) {
            // The operation code travels as parameter 255. It is compared as a Value built from an
            // int16_t, so the type of the constant matters as well as its number. A screen that
            // starts sending a new code needs that code in this list, or its requests stay
            // invisible to the tests.
            const Value& code = request.Parameters[255];
            for (const int16_t mine : {3118, 3119, 3122, 3134, 3135, 3487}) {
                if (code == Value(mine)) ours.push_back(request);
            }
        }
        return ours;
    }

    static Value Privilege(int32_t id, uint8_t status) {
        return ParameterTable{{1, id}, {2, std::string("歇脚喝茶")}, {3, std::string("体力药水")}, {4, status}};
    }
};

TEST_F(AdvertScreensTest, PrivilegesAreClickedWhateverTheirStateAndTheCrystalLightsTheDock) {
    auto& screen = Load<视图_广告特权>();
    Ours();
    server.Push(SubEventCode{3455}, {{1, List{Privilege(1, 2), Privilege(2, 1)}}, {2, int32_t{3}}, {3, int32_t{40}}});
    EXPECT_EQ(screen.TodayAmount, 3);
    EXPECT_EQ(screen.TotalAmount, 40);
    EXPECT_EQ(*screen.ItemList[0]->Tag, "已领取");
    EXPECT_TRUE(screen.ItemList[1]->Claimable);
    // This row is already claimed (status 2), and the click still sends 3135 with its id. The
    // screen leaves the decision to the server.
    screen.ItemList[0]->ClickCommand.Execute();

    screen.OnSceneReady();  // hidden: nothing
    // The completed-advert message is acted on even though the screen is hidden, unlike
    // OnSceneReady above, so 3134 is the one request that follows the click.
    Messages::Send(AdvertCompletedMessage{.rid = "r"});
    EXPECT_EQ(Ours(),
              (Requests{Request(OperationEventCode{3135}, {{1, int32_t{1}}}), Request(OperationEventCode{3134})}));

    // The second push overwrites the multiplier of the first, so 3 is expected and not 5. Both
    // leave the particle on until 3466 turns it off.
    server.Push(SubEventCode{3465}, {{1, uint8_t{2}}});
    server.Push(SubEventCode{3465}, {{1, uint8_t{3}}});
    EXPECT_TRUE(screen.ShowParticle);
    EXPECT_EQ(screen.奖励倍数, 3);
    ASSERT_TRUE(视图_Dock::Instance);
    EXPECT_TRUE(视图_Dock::Instance->显示每日特权粒子);
    server.Push(SubEventCode{3466});
    EXPECT_FALSE(screen.ShowParticle);
}

TEST_F(AdvertScreensTest, ACompletedAdvertIsReportedOnceTheConnectionIsBack) {
    auto& screen = Load<视图_浏览广告>();
    Ours();
    视图_浏览广告::OnVideoComplete("r");
    // An award is already pending from the completed video, so the button answers with a toast and
    // doesn't ask for another advert.
    screen.浏览广告.Execute();
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"结果验证中，大约需要1-3秒,请稍后,奖励马上发放。"});

    // The link is cut before the advert closes, so the report can't go out. The pending flag must
    // survive those three seconds and clear only after the server accepts the connection again.
    server.Drop();
    视图_浏览广告::OnAdClosed();
    StepSeconds(3);
    EXPECT_TRUE(*视图_浏览广告::HasPendingAward);
    server.Accept();
    StepSeconds(1.5);
    EXPECT_FALSE(*视图_浏览广告::HasPendingAward);
    const Requests sent = Ours();
    // Both the completion and the close callback ran, yet each request may go out just once.
    // Counting is used because the order of the two isn't the point here.
    EXPECT_EQ(std::ranges::count(sent, Request(OperationEventCode{3118})), 1);
    EXPECT_EQ(std::ranges::count(sent, Request(OperationEventCode{3119})), 1);

    screen.浏览广告.Execute();
    EXPECT_EQ(Ours(), Requests{Request(OperationEventCode{3122})});
}

TEST_F(AdvertScreensTest, TheOfficialAdvertCountsDownAndClaimsBeforeItAsksForProgress) {
    auto& screen = Load<视图_官方广告>();
    screen.弹出官方广告({});
    // The steps add up to 9.5 and then 10.5 seconds, which brackets the moment when the countdown
    // gives way to the receive button.
    StepSeconds(9.5);
    EXPECT_FALSE(screen.ShowReceive);
    StepSeconds(1);
    EXPECT_TRUE(screen.ShowReceive);
    EXPECT_FALSE(screen.ShowSecond);
    screen.领取奖励.Execute();
    // The whole list is compared, so the order counts: 3118 must leave before 3119.
    EXPECT_EQ(Ours(), (Requests{Request(OperationEventCode{3118}), Request(OperationEventCode{3119})}));
}

TEST_F(AdvertScreensTest, TheSuperRecruitFillsTheBarOfOwnedGeneralsByStar) {
    tables.Add(AnimalObject{.Id = 1, .AnimalName = "刘备"});
    auto& screen = Load<视图_超级招募>();
    auto general = [](int16_t type, uint8_t star, bool owned) {
        return ParameterTable{{1, type}, {2, star}, {3, owned}};
    };
    // One general is owned at star 2, one owned at star 5, one not owned, and one is owned but
    // missing from the table. Only the first gets a filled bar, 0.75, and the unknown one keeps
    // its row with an empty name.
    server.Push(SubEventCode{3477},
                {{1, List{general(1, 2, true), general(1, 5, true), general(1, 3, false), general(99, 1, true)}}});
    std::vector<float> bars;
    for (const auto& row : screen.ViewModelList) bars.push_back(row->Bar);
    EXPECT_EQ(bars, (std::vector<float>{0.75f, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(*screen.ViewModelList[0]->Name, "刘备");
    EXPECT_EQ(*screen.ViewModelList[3]->Name, "");
}

TEST_F(AdvertScreensTest, ReferralPagesTurnOnlyWithinTheirRangeAndOneShareTakesOnePicture) {
    auto& screen = Load<视图_推广礼包>();
    screen.下一页.Execute();  // no page yet
    server.Push(SubEventCode{3487}, {{1, List{ParameterTable{{1, int32_t{1002}}, {2, int32_t{7}}}}},
                                     {2, int32_t{1}},
                                     {3, int32_t{2}},
                                     {4, int32_t{35}},
                                     {5, int32_t{10}}});
    // The page is 1 of 2, so going back sends nothing and going forward asks for page 2. The click
    // made before the first push must send nothing either, which leaves a single request in all.
    screen.上一页.Execute();
    screen.下一页.Execute();
    EXPECT_EQ(Ours(), Requests{Request(OperationEventCode{3487}, {{1, int32_t{2}}})});
    EXPECT_EQ(screen.ItemList[0]->AdAmount, 7);
    EXPECT_EQ(*screen.PageText, "第 1/2 页");

    // Both clicks land before the next step, while the first capture is still running, so the
    // second is ignored and one picture is taken.
    screen.分享.Execute();
    screen.分享.Execute();
    Step(2);
    ASSERT_EQ(device.screenshots.size(), 1u);
    EXPECT_EQ(device.screenshots[0].filename(), "share.jpg");
    EXPECT_FALSE(screen.IsCapturing);

    device.screenshots_fail = true;  // a failed attempt leaves the button working
    screen.分享.Execute();
    Step(2);
    EXPECT_FALSE(screen.IsCapturing);
    device.screenshots_fail = false;
    screen.分享.Execute();
    Step(2);
    EXPECT_EQ(device.screenshots.size(), 2u);
}

}  // namespace
}  // namespace vesk::test
