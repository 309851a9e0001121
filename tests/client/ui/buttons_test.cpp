/*
 * Checks what is attached to buttons: guide steps, badges, request senders, tabs and focus. The
 * Buttons component supplies the widgets, and a test attaches helpers to them, pushes server
 * events or clicks, and compares the requests taken. Helpers are mostly locals whose lifetime is
 * that of their registration, so the place where one is constructed or reset is part of the test.
 */
#include "client/ui/badges/badges.h"
#include "client/ui/controls/groups.h"
#include "client/ui/controls/operation_buttons.h"
#include "client/ui/guide/guide_manager.h"
#include "client/ui/guide/guide_mask.h"
#include "engine/platform/input.h"
#include "shared/meta/rows/activities.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

// Members are constructed in order, so c has to stand before promotion, which takes it.
struct Buttons : Component {
    Button a{this, "a"}, b{this, "b"}, c{this, "c"};
    Widget page_a{this, "page_a"}, page_b{this, "page_b"};
    ScrollArea list{this, "list"};
    红点控制器 promotion{this, c, RedAlertType{3}, {RedAlertType{3}, RedAlertType{4}}};
};

struct ButtonsTest : ScreenTest {
    // An empty type looks for the button registered under the id. With a type such as "任务栏" the
    // step waits for a list to hand over its row.
    void PushStep(int16_t id, const char* type, bool force) {
        server.Push(SubEventCode{3453}, {{1, id}, {2, uint8_t{2}}, {3, "点这里"}, {6, type}, {7, force}, {8, "行"}});
    }
    static bool IsMasked() { return Views::Find("新手指引")->IsVisible(); }
    static Requests Acknowledged(int16_t id) { return {Request(OperationEventCode{3459}, {{1, id}})}; }

    Buttons& ui = Spawn<Buttons>();
};

// The second registration of id 3 is logged and changes nothing: the mask closes in on the
// rectangle of ui.a.
TEST_F(ButtonsTest, AGuideStepClosesInOnItsButtonAndOnlyAForcedOneLetsTapsThrough) {
    const GuideButton guide(ui.a, 3), twin(ui.b, 3);
    EXPECT_EQ(log.TakeErrors("不能重复注册"), 1u);
    // A fixed rectangle replaces the real layout, so the final hole can be compared exactly.
    ui.a.Measure = [] { return Rect{100, 200, 80, 40}; };
    const RectGuidanceController& mask = *RectGuidanceController::Instance;

    PushStep(3, "", true);
    Step();
    // The hole starts wider than the 1280 of the screen and shrinks to the button's 80 within two
    // seconds.
    EXPECT_GT(*mask.Hole->Width, 1280);
    StepSeconds(2);
    EXPECT_EQ(Vec3(*mask.Hole->X, *mask.Hole->Y, *mask.Hole->Width), Vec3(100, 200, 80));
    EXPECT_EQ(mask.Opening->Width, 80);
    EXPECT_EQ(mask.TextContainer, 0);
    ui.a.Click.Execute();
    // The second click must not acknowledge again: one request is expected for both.
    ui.a.Click.Execute();
    EXPECT_EQ(server.Take(), Acknowledged(3));
    EXPECT_FALSE(IsMasked());

    // The same step unforced leaves the opening at width 0, against 80 for the forced one.
    PushStep(3, "", false);
    Step();
    EXPECT_EQ(mask.Opening->Width, 0);
}

TEST_F(ButtonsTest, ThereIsNoGuideForADeadButtonOrInPortrait) {
    // Held in an optional so that the registration can be ended in the middle of the test.
    std::optional<GuideButton> guide(std::in_place, ui.a, 3);
    device.orientation = Orientation::Portrait;
    PushStep(3, "", true);
    // In portrait the step is dropped before it is stored, though its button is registered.
    EXPECT_EQ(GuideManager::Instance->GuideId, 0);

    device.orientation = Orientation::Landscape;
    guide.reset();
    PushStep(3, "", true);
    EXPECT_EQ(log.TakeErrors("新手指引按钮未注册: guideId = 3"), 1u);
    EXPECT_FALSE(IsMasked());
}

// The row is used for both passes. A tap before the mask appears finishes the step, so 0.6 seconds
// later no mask may come up over a step already done.
TEST_F(ButtonsTest, ARowIsScrolledToAndHighlightedUnlessItIsTappedFirst) {
    struct Row : Bindable, GuideManager::IGuideTarget {
        Button button{this, "button"};
        Button& Rect() override { return button; }
    };
    const auto row = std::make_shared<Row>();
    for (const bool hasty : {false, true}) {
        PushStep(7, "任务栏", true);
        GuideManager::Instance->On新手指引_Callback(ui.list, 4, row);
        Step();
        EXPECT_EQ(ui.list.TargetRow, 4);
        if (hasty) row->button.Click.Execute();
        StepSeconds(0.6);
        EXPECT_EQ(IsMasked(), !hasty);
        row->button.Click.Execute();
        // Both passes end with one acknowledgement, although the hasty one has clicked twice.
        EXPECT_EQ(server.Take(), Acknowledged(7));
    }
}

// One button registers before the push and one after it, and both get the badge. The push comes
// twice, yet a single 8012 clears what is left.
TEST_F(ButtonsTest, BadgesFollowTheServerAndAClickHidesOnlyItsOwn) {
    const RedItem early(ui.a, RedTypeCode{12});
    server.Push(SubEventCode{8011}, {{1, uint8_t{12}}});
    server.Push(SubEventCode{8011}, {{1, uint8_t{12}}});
    const RedItem late(ui.b, RedTypeCode{12});
    EXPECT_TRUE(ui.a.Badge && ui.b.Badge);
    ui.a.Click.Execute();
    EXPECT_TRUE(!ui.a.Badge && ui.b.Badge);
    server.Push(SubEventCode{8012}, {{1, uint8_t{12}}});
    EXPECT_FALSE(ui.b.Badge);
}

TEST_F(ButtonsTest, APromotionsDotStaysUntilAllItsKindsWereClickedToday) {
    // Kind 4 alone is reported as clicked, so the dot stays for kind 3, and the click reports 3.
    server.Push(SubEventCode{8010}, {{1, List{uint8_t{4}}}});
    EXPECT_TRUE(ui.c.Badge);
    ui.c.Click.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3445}, {{1, uint8_t{3}}})});

    // Set by hand, so that the false below can come only from the push.
    ui.c.Badge = true;
    server.Push(SubEventCode{8010}, {{1, List{uint8_t{3}}}});
    EXPECT_FALSE(ui.c.Badge);
    ui.c.Click.Execute();
    EXPECT_EQ(server.Take(), Requests{});
}

// Both requests must go out though the buttons are destroyed right after the click. The config
// request is expected first, even though its helper was attached last.
TEST_F(ButtonsTest, ARequestButtonSendsEvenIfItsScreenGoesAndNothingForAnUnknownName) {
    const SubOperationSender sender(ui.a, "福利_签到_奖励列表"), misspelt(ui.a, "不存在");
    const ReadSystemConfigButton config(ui.a, 7);
    ui.a.Click.Execute();
    ui.Object().Destroy();
    Step(3);
    EXPECT_EQ(server.Take(),
              (Requests{Request(OperationEventCode{3473}, {{1, 7}}), Request(OperationEventCode{3105})}));
    EXPECT_EQ(log.TakeErrors("不存在"), 1u);
}

// The name is looked up in the table, so 女娲补天 is sent as its id 4. With an empty name the virtual
// type goes out instead, as 101. A name that isn't found sends nothing and logs one error.
TEST_F(ButtonsTest, ActivityButtonsFindTheirActivityByNameOrSendTheVirtualOne) {
    tables.Add(ActivityObject{.Id = 4, .Name = "女娲补天"});
    const ActivityInvoker join(ui.a, "女娲补天"), unknown(ui.a, "不存在的活动");
    const ActivityOperationSender named(ui.b, VirtualActivityType::Nil, "女娲补天", 2),
        virtual_one(ui.b, VirtualActivityType::师徒系统, "", 5), missing(ui.b, VirtualActivityType::Nil, "无名", 1);
    ui.a.Click.Execute();
    ui.b.Click.Execute();
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{2703}, {{1, uint8_t{4}}}),
                                       Request(OperationEventCode{3404}, {{1, uint8_t{4}}, {2, uint8_t{2}}}),
                                       Request(OperationEventCode{3404}, {{1, uint8_t{101}}, {2, uint8_t{5}}})}));
    EXPECT_EQ(log.TakeErrors("未找到活动:不存在的活动"), 1u);
    EXPECT_EQ(log.TakeErrors("未找到活动:无名,1"), 1u);
}

TEST_F(ButtonsTest, TabsAndFocusGoRoundAndEmptyGroupsDoNothing) {
    using Fields = std::vector<Handle<Widget>>;
    auto& tabs = Spawn<PanelTab>(std::vector<PanelTab::Page>{{"甲", ui.a, {ui.page_a}}, {"乙", ui.b, {ui.page_b}}});
    Spawn<TabCutPitchOn>(Fields{ui.page_a, ui.page_b});
    // Groups without members, one of them with a chosen index of 9, have to survive the step
    // below.
    Spawn<PanelTab>(std::vector<PanelTab::Page>());
    Spawn<TabCutPitchOn>(Fields());
    Spawn<ButtonGroup>(std::vector<Handle<Button>>(), 9);
    Step();
    EXPECT_TRUE(ui.page_a.Active && !ui.page_b.Active && !ui.a.Interactable);
    ui.b.Click.Execute();
    // There is no page called 丙, so the tabs stay on 乙.
    tabs.GoPage("丙");
    EXPECT_TRUE(tabs.TitleText == "乙" && ui.page_b.Active && !ui.page_a.Active && ui.a.Interactable);

    // Focus starts at page_a, so the first press leads to page_b and the second wraps round to
    // page_a.
    for (Widget* next : {&ui.page_b, &ui.page_a}) {
        Input::FeedKey(Key::Tab, true);
        // The release is fed before the step, so that the next round counts as a new press.
        Input::FeedKey(Key::Tab, false);
        Step();
        EXPECT_TRUE(next->Focused);
    }
}

}  // namespace
}  // namespace vesk::test
