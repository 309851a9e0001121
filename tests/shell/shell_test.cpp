/*
 * Drives a page of widgets in a real window with taps, keys and touches, and checks what reaches
 * the page, the views behind it and the world. Most tests start from the fixture's open `view` and
 * its model `page`, act, and then look at counters or visibility. The tests of the secret store
 * need no window: they write into a temporary directory and inspect the files left there.
 */
#include <QTest>
#include <set>

#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/messages.h"
#include "foundation/files/files.h"
#include "shell/platform/secret_store.h"
#include "shell/window.h"
#include "tests/shell/kit_page.h"

namespace vesk::test {
namespace {

constexpr char kDialog[] = "tests/shell/fixtures/KitDialog.qml";

using Shell = KitPageTest;
VESK_IN_LANDSCAPE(Shell);

TEST_P(Shell, ALayoutIsBuiltAtItsFirstShowAndGoesWithItsView) {
    UiView& broken =
        SceneObject::Create("broken").Add<UiView>(ViewId{"test", "broken"}, ViewOptions{.layout = "none.qml"});
    Frames();
    // The layout's file does not exist, yet nothing is logged while the view is unshown, because
    // the layout has not been loaded. Showing it then logs the one error.
    EXPECT_EQ(log.TakeErrors(), 0u);
    broken.Show();
    Frames();
    EXPECT_EQ(log.TakeErrors("none.qml"), 1u);

    See("百宝阁");
    view.Object().Destroy();
    Frames();
    EXPECT_FALSE(Sees("百宝阁"));
    // A widget that is no longer on the screen has no bounds, so the model keeps no hold on a
    // destroyed layout.
    EXPECT_FALSE(page.ClaimButton.Bounds());
}

TEST_P(Shell, EscapeClosesTheForemostPanelFirst) {
    view.Hide(true);
    const UiView& dialog = Open(kDialog, page, ViewLayer::Dialog);
    // The view is shown after the dialog, so that closing the latest one first would fail here:
    // the layer decides which is foremost.
    view.Show();
    Frames();

    Press(Key::Escape);
    EXPECT_FALSE(dialog.IsVisible());
    EXPECT_TRUE(view.IsVisible());
    Press(Key::Escape);
    EXPECT_FALSE(view.IsVisible());
}

TEST_P(Shell, ADialogOnItsWayOutTakesNoSecondTap) {
    view.Hide(true);
    Open(kDialog, page, ViewLayer::Dialog);
    Tap("确定");
    // The button still has its bounds while the dialog goes away, so the second tap does land on
    // its place, and the count must stay at one.
    TapAt(page.ClaimButton.Bounds().value().Center());
    EXPECT_EQ(page.claims, 1);
}

TEST_P(Shell, OnlyWhatNoWidgetTakesReachesTheWorld) {
    std::vector<Vec2> taps;
    Input::Tapped.Listen(&page, [&](Vec2 point) { taps.push_back(point); });
    // Typing leaves the focus in the field, which then takes the W that follows.
    Type("名号", "x");
    Hold(Key::W, true);
    EXPECT_FALSE(Input::IsHeld(Key::W));
    // Released here so that the press after the panel has closed is a new one.
    Hold(Key::W, false);
    TapAt({30, 40});

    Tap("close");
    SeeNo("百宝阁");
    TapAt({50, 60});
    Hold(Key::W, true);
    EXPECT_TRUE(Input::IsHeld(Key::W));
    // Neither the tap at (30, 40), which the open panel took, nor the one on "close" may appear in
    // the list.
    EXPECT_EQ(taps, std::vector{Vec2(50, 60)});
}

TEST_P(Shell, AFingerTapsLikeTheMouse) {
    Pass(1);
    const Vec2 middle = page.ClaimButton.Bounds().value().Center();
    // Bounds count y from the foot and Qt's events from the top of a window 720 high: a middle at
    // y = 200 is touched at 520.
    const QPoint point(middle.x, 720 - middle.y);
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // The sequence is sent when its temporary ends with the statement, so that press and release
    // arrive as two events.
    QTest::touchEvent(&shell.GetWindow(), screen.get()).press(0, point);
    QTest::touchEvent(&shell.GetWindow(), screen.get()).release(0, point);
    Frames();
    EXPECT_EQ(page.claims, 1);
}

TEST_P(Shell, FramesGoOnWhileTheWindowIsMinimisedUntilTheGameQuits) {
    bool paused = false;
    Messages::Listen<ApplicationPauseMessage>(&page, [&](auto& message) { paused = message.paused; });
    shell.GetWindow().showMinimized();
    // `Run` returns after the game quits, which the listener asks for three frames from now. If a
    // minimised window stopped the frames, the test would hang instead of ending.
    const int64_t last_frame = Clock::Frame() + 3;
    FramePhases::Begin.Listen(&page, [&] {
        if (Clock::Frame() == last_frame) Platform::Get().device.Quit();
    });
    shell.Run();
    EXPECT_TRUE(paused);
}

TEST_P(Shell, OnlyWebAddressesAreOpened) {
    // A local file, a script, a bare path and an empty text: none has the scheme of a web address.
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "/bin/sh", ""}) {
        EXPECT_FALSE(Platform::Get().device.OpenUrl(address)) << address;
    }
}

TEST(SecretStore, KeepsASecretInAFileThatOnlyItsOwnerReads) {
    namespace fs = std::filesystem;
    const TemporaryDirectory directory;
    shell::SecretStore(directory.Path(), false).Write("../Token", "秘密");

    for (const auto& entry : fs::recursive_directory_iterator(directory.Path())) {
        if (entry.is_directory()) continue;
        EXPECT_EQ(entry.status().permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    }
    // A second store on the same directory has to find the secret in the file, as it shares no
    // memory with the first. The name with a path in it must lead both to the same place.
    shell::SecretStore later(directory.Path(), false);
    EXPECT_EQ(later.Read("../Token"), "秘密");
    later.Remove("../Token");
    // A secret that has been removed reads as an empty text, not as an error.
    EXPECT_EQ(shell::SecretStore(directory.Path(), false).Read("../Token"), "");
}

TEST(SecretStore, KeepsItsDirectoryToItsOwnerAndNoCopyOfASecret) {
    namespace fs = std::filesystem;
    const TemporaryDirectory directory;
    const fs::path credentials = directory / "credentials";
    const auto names = [&] {
        std::set<std::string> found;
        // A set, because a directory lists its files in no particular order.
        for (const auto& entry : fs::directory_iterator(credentials)) found.insert(entry.path().filename());
        return found;
    };
    const auto leave = [&](const std::string& name) { WriteFileAtomically(credentials / name, "秘密"); };

    shell::SecretStore(directory.Path(), false).Write("Token", "秘密");
    EXPECT_EQ(fs::status(credentials).permissions(), fs::perms::owner_all);
    // Opens the directory to everybody, to see that making a store closes it again.
    fs::permissions(credentials, fs::perms::all);
    for (const char* name : {"Token.secret.partial-a1B2c3", "Token.secret.Zz9yX8", "Other.secret.partial-000000"}) {
        leave(name);
    }
    // Making the store also sweeps up the three leftovers, whichever secret they belong to, and
    // spares the secret itself.
    shell::SecretStore store(directory.Path(), false);
    EXPECT_EQ(fs::status(credentials).permissions(), fs::perms::owner_all);
    EXPECT_EQ(names(), (std::set<std::string>{"Token.secret"}));

    for (const char* name : {"Token.secret.partial-a1B2c3", "Token.secret.Zz9yX8", "Other.secret.partial-000000",
                             "Other.secret", "Token.secret.partial-long1234"}) {
        leave(name);
    }
    // Removing a secret takes its own leftovers along. Those of "Other" stay, and so does the file
    // ending in "long1234", whose ending has eight characters where the leftovers have six.
    store.Remove("Token");
    EXPECT_EQ(names(),
              (std::set<std::string>{"Other.secret", "Other.secret.partial-000000", "Token.secret.partial-long1234"}));
}

}  // namespace
}  // namespace vesk::test
