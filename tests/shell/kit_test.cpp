/*
 * Exercises the kit's controls through a player's taps, drags and typing, then checks what the
 * page holds and what the window shows. The first group takes pictures and tries window shapes;
 * the second covers how fields, steppers, sliders and buttons report to the view model. Much of it
 * turns on when an edit ends, since ordinary fields report only then.
 */
#include <gmock/gmock.h>

#include "shell/window.h"
#include "tests/shell/kit_page.h"

namespace vesk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using KitLook = KitPageTest;
// Two aliases of one fixture let these tests run in both orientations and the Kit tests below in
// landscape alone.
VESK_IN_BOTH_ORIENTATIONS(KitLook);

TEST_P(KitLook, EveryControlHasItsPictureTaken) {
    Picture("kit_controls");
    Tap("签到");
    Picture("kit_grid");
    Tap("名录");
    Tap("物品01");
    See("已选：物品01");
    Picture("kit_list");
    Tap("空匣");
    See("匣中空空如也");
    Picture("kit_empty");

    Open("tests/shell/fixtures/KitDialog.qml", page, ViewLayer::Dialog);
    Picture("kit_dialog");
}

TEST_P(KitLook, SoDoTheControlsThatStandOnTheWorld) {
    view.Hide(true);
    Open("tests/shell/fixtures/KitHud.qml", page, ViewLayer::Hud);
    // 物品39 is the last of the 40 rows, so this list shows its end, and a row added there must come
    // into view by itself.
    See("物品39");
    page.Rows.Emplace()->Title = "最新一行";
    See("最新一行");
    Picture("kit_hud");

    Drag("stick", {0, 200});
    // Dragging by a positive y pushes the stick up to its full reach of about 1, and letting go
    // brings it back to exactly zero.
    EXPECT_NEAR(Input::Stick("move").y, 1, 0.01);
    Release();
    EXPECT_EQ(Input::Stick("move"), Vec2(0));

    page.Fill(12);
    Open("tests/shell/fixtures/KitForm.qml", page, ViewLayer::Dialog);
    Picture("kit_form");
    Tap("第十二页");
    // Tabs count from 0, so the twelfth page is 11.
    EXPECT_EQ(page.Tab, 11);
}

TEST_P(KitLook, TapsLandInAWindowOfAnotherShape) {
    shell.GetWindow().resize(900, 900);
    Tap("全部领取");
    EXPECT_EQ(page.claims, 1);
    // The canvas measures 1280 units across a window of 900, so a tap has to be scaled by about
    // 1.42 to land on the button.
    EXPECT_EQ(Platform::Get().device.CanvasSize(), Vec2(1280, 1280));
}

using Kit = KitPageTest;
VESK_IN_LANDSCAPE(Kit);

TEST_P(Kit, MarkupOtherThanColourIsShownAsText) {
    page.Notice = "<img src='file:///none.png'><b>粗</b><color=red>红</color>";
    Frames(2);
    // A label that read the tags would have warned that it can't load the image.
    See("<img src='file:///none.png'><b>粗</b>红");

    page.Rows[0]->Title = "<img src='file:///none.png'>";
    page.Selected = page.Rows[0];
    page.Tab = KitPage::kList;
    See("已选：<img src='file:///none.png'>");
}

TEST_P(Kit, AFieldIsTwoWayAndReportsOnlyThePlayersEdits) {
    page.Name = "由代码";
    See("由代码");
    Type("名号", "赵云 7");
    // Nothing is reported while the player types.
    EXPECT_EQ(*page.Name, "由代码");
    EXPECT_THAT(page.renames, IsEmpty());

    // Tapping another control ends the edit, which writes Name and reports it once.
    Tap("全部领取");
    EXPECT_EQ(*page.Name, "赵云 7");
    EXPECT_THAT(page.renames, ElementsAre("赵云 7"));

    // Focus comes from code this time and nothing is typed, so ending the edit adds no second
    // report.
    page.NameField.Focused = true;
    page.Name = "";
    See("请输入名号");
    Tap("全部领取");
    EXPECT_FALSE(page.NameField.Focused);
    EXPECT_THAT(page.renames, ElementsAre("赵云 7"));
}

TEST_P(Kit, AFieldShowsWhatTheViewModelMadeOfAnEdit) {
    // Shortens each name to two bytes from within its own listener. This settles at once, as
    // cutting "ab" to two gives "ab" again.
    page.Name.Listen(&page, [&](const std::string& name) { page.Name = name.substr(0, 2); });
    Type("名号", "abcd");
    Press(Key::Return);
    EXPECT_TRUE(Sees("ab"));
    EXPECT_FALSE(Sees("abc"));
}

TEST_P(Kit, AClampSeesWhatWasTypedAndTheFieldShowsWhatItKept) {
    Open("tests/shell/fixtures/KitField.qml", page, ViewLayer::Dialog);
    // A clamp run per keystroke would make the first digit the least price.
    Type("单价", "0.5");
    EXPECT_THAT(page.prices, IsEmpty());
    Press(Key::Return);
    EXPECT_THAT(page.prices, ElementsAre("0.5"));
    EXPECT_EQ(*page.Price, "4");
    See("4");

    // The text reads as 12, so the field must show the kept "12" in place of what was typed.
    Type("单价", "12.");
    Press(Key::Return);
    EXPECT_EQ(*page.Price, "12");
    See("12");
    // Text that is no number leaves the price as it was; the field shows it again all the same.
    Type("单价", "12..");
    Press(Key::Return);
    EXPECT_THAT(page.prices, ElementsAre("0.5", "12.", "12.."));
    EXPECT_EQ(*page.Price, "12");
    SeeNo("12..");
    See("12");

    page.Price = "30";
    See("30");
    // A price set by code adds no report to the three that the edits made.
    EXPECT_EQ(page.prices.size(), 3U);
}

TEST_P(Kit, ALiveFieldReportsEachTypedChangeAndKeepsTheTypedTextUntilTheEditEnds) {
    Open("tests/shell/fixtures/KitLiveField.qml", page, ViewLayer::Dialog);
    // Typing replaces the old text, hence the empty report first. Price stays "4" all along: the
    // empty text can't be read and the others are raised to 4, as the total shows.
    Type("单价", "0.5");
    // A figure beside it follows each keystroke, the emptying of the field included; the clamp's answer waits for
    // the edit's end, which reports nothing more.
    EXPECT_THAT(page.prices, ElementsAre("", "0", "0.", "0.5"));
    See("总价 4");
    See("0.5");
    Press(Key::Return);
    See("4");
    SeeNo("0.5");
    EXPECT_EQ(page.prices.size(), 4U);

    // What code sets is still not reported.
    page.Price = "30";
    See("30");
    EXPECT_EQ(page.prices.size(), 4U);
}

TEST_P(Kit, ReturnSubmitsButNotWhileComposing) {
    Type("名号", "关");
    Compose("yu");
    // While a composition is open, Return belongs to the input method and must not submit.
    Press(Key::Return);
    EXPECT_EQ(page.claims, 0);

    // An empty composition ends it without adding text, so the name that is reported is still 关.
    Compose("");
    Press(Key::Return);
    EXPECT_EQ(page.claims, 1);
    EXPECT_THAT(page.renames, ElementsAre("关"));
}

TEST_P(Kit, ValueControlsWriteBack) {
    Tap("plus");
    EXPECT_EQ(page.Count, 2);
    Type("amount", "1x234");
    Press(Key::Return);
    // The stray letter doesn't spoil the entry, and the result is held to 99, from which minus
    // then steps to 98.
    EXPECT_EQ(page.Count, 99);
    Tap("minus");
    See("98");

    Tap("音乐");
    EXPECT_FALSE(page.Music);
    Drag("volume", {500, 0});
    Release();
    EXPECT_EQ(page.Volume, 1);
}

TEST_P(Kit, AButtonFollowsItsCommandAndItsHandle) {
    int clicks = 0;
    page.ClaimButton.Clicked.Listen(&page, [&] { ++clicks; });
    Tap("全部领取");
    // The place is kept now because Bounds gives nothing once the button is inactive, and the
    // later taps need it.
    const Vec2 middle = page.ClaimButton.Bounds().value().Center();
    EXPECT_LT(middle.y, 360) << "the footer is in the lower half, and y is up";

    page.领取.SetEnabled(false);
    Frames();
    TapAt(middle);
    // The command is enabled again so that the handle alone blocks the second tap. Neither tap may
    // raise claims or clicks.
    page.领取.SetEnabled(true);
    page.ClaimButton.Interactable = false;
    Frames();
    TapAt(middle);
    EXPECT_EQ(page.claims, 1);
    EXPECT_EQ(clicks, 1);

    page.ClaimButton.Active = false;
    SeeNo("全部领取");
    EXPECT_FALSE(page.ClaimButton.Bounds());
}

TEST_P(Kit, ALongPressIsATapUnlessSomeoneListensForIt) {
    // With no listener the long press counts as a tap and claims once. With one, the listener is
    // called instead and claims stays at 1.
    LongPress("全部领取");
    EXPECT_EQ(page.claims, 1);

    int long_presses = 0;
    page.ClaimButton.LongPressed.Listen(&page, [&] { ++long_presses; });
    LongPress("全部领取");
    EXPECT_EQ(long_presses, 1);
    EXPECT_EQ(page.claims, 1);
}

}  // namespace
}  // namespace vesk::test
