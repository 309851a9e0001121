/*
 * Plays the game as a person would: finds controls by the text on screen, sends Qt pointer, touch
 * and key events to them, and runs frames until the result shows. `Frames` is the only place where
 * the game moves on, and `Await` calls it between looks at a condition. `Reach` builds on that to
 * deliver an item that can be used, which the taps, drags and typing then aim at. `PrepareProcess`
 * must have run before any frame does.
 */
#include "tests/support/journey/player.h"

#include <QAnimationDriver>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QTest>
#include <thread>

#include "engine/core/clock.h"
#include "engine/views/view.h"
#include "shell/qt_text.h"
#include "shell/window.h"
#include "tests/support/journey/browser.h"
#include "tests/support/journey/sight.h"
#include "tests/support/paths.h"

namespace vesk::test {
namespace {

using namespace std::chrono_literals;
using shell::ToQt;

constexpr auto kFrame = 1000ms / Clock::kDefaultFrameRate;
/// In the game's own frames, so that a busy machine, which makes each frame take longer, leaves it as it is. The
/// longest honest wait is a connection attempt that runs out: 3 s of real time, some 750 frames at the waiting speed.
constexpr int kPatienceFrames = 60 * Clock::kDefaultFrameRate;
/// Real time, far above any honest wait, for a game whose frames have all but stopped. It leaves a test the time to
/// report within the limit that the test runner sets.
constexpr auto kLongestWait = 120s;
/// Enough for the kit's own short animations.
constexpr int kSettlingFrames = 6;

// `Hold` takes for granted that the key it is given is listed here, so a new key needs a row
// first.
constexpr std::pair<Key, Qt::Key> kKeys[] = {
    {Key::Escape, Qt::Key_Escape}, {Key::Tab, Qt::Key_Tab},   {Key::Return, Qt::Key_Return},
    {Key::Space, Qt::Key_Space},   {Key::Left, Qt::Key_Left}, {Key::Right, Qt::Key_Right},
    {Key::Up, Qt::Key_Up},         {Key::Down, Qt::Key_Down}, {Key::W, Qt::Key_W},
    {Key::A, Qt::Key_A},           {Key::S, Qt::Key_S},       {Key::D, Qt::Key_D},
};

/// Moves Qt's animations with the game's frames instead of with real time.
class FrameDriver final : public QAnimationDriver {
public:
    void Step() {
        // Qt starts the driver when an animation begins and stops it after the last; between them
        // there is nothing to advance.
        if (!isRunning()) return;
        elapsed_ += kFrame.count();
        advance();
    }
    qint64 elapsed() const override { return elapsed_; }

private:
    void start() override {
        // Qt counts each run of the driver from zero.
        elapsed_ = 0;
        QAnimationDriver::start();
    }

    qint64 elapsed_ = 0;
};

// Null until `PrepareProcess`, and then the same for the whole process.
FrameDriver* driver = nullptr;
Browser* browser = nullptr;

// The middle of the part that shows, so that a click on an item cut off by its surroundings still
// lands on it.
Vec2 MiddleOf(const QQuickItem& item) {
    const QPointF middle = Sight::VisibleArea(item).center();
    return {middle.x(), middle.y()};
}

// The item's own centre must show: of an item 100 wide, 60 visible from one edge are enough, 40
// are not.
bool IsInView(const QQuickItem* item) {
    return Sight::VisibleArea(*item).contains(item->mapToScene({item->width() / 2, item->height() / 2}));
}

QPointingDevice& TouchScreen() {
    // As a phone's screen, or a tablet that speaks TUIO, reports its fingers.
    using enum QInputDevice::Capability;
    static QPointingDevice* const device = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen,
                                                                    Position | Area | Velocity | NormalizedPosition);
    return *device;
}

// The words found are often a label inside a button, so the nearest control around them decides.
// Without one, the item's own enabled state counts.
bool IsUsable(const QQuickItem& item) {
    for (const QQuickItem* control = &item; control; control = control->parentItem()) {
        if (control->property("interactive").toBool() && control->property("usable").isValid()) {
            return control->property("usable").toBool();
        }
    }
    return item.isEnabled();
}

/// On by most of a page, and from the end back to the start.
void ScrollOn(QQuickItem& area) {
    for (const auto& [offset, origin, length, extent] : {std::array{"contentY", "originY", "contentHeight", "height"},
                                                         std::array{"contentX", "originX", "contentWidth", "width"}}) {
        const auto number = [&](const char* name) { return area.property(name).toReal(); };
        const qreal end = number(origin) + number(length) - number(extent);
        // The content fits along this axis, so there is nothing to scroll.
        if (end <= number(origin)) continue;
        // Half a page at a time, so that steps overlap. With content of 1000 in a height of 400
        // the offsets go 0, 200, 400, 600 and back to 0; the margin of 1 lets a rounded end count
        // as the end.
        area.setProperty(
            offset, number(offset) >= end - 1 ? number(origin) : std::min(end, number(offset) + number(extent) / 2));
    }
}

}  // namespace

void Player::PrepareProcess() {
    if (driver) return;
    // Must be set before the application is made, which reads it then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt keeps references to these arguments, so they must live as long as the application.
    static int argc = 1;
    static char name[] = "vesk-test";
    static char* argv[] = {name, nullptr};
    shell::Shell::Prepare();
    // Both last as long as the process: Qt can't be taken down once its own statics are going.
    new QGuiApplication(argc, argv);
    driver = new FrameDriver;
    driver->install();
    browser = new Browser;
    // Qt calls the handler by its name, so this string must match the invokable method.
    for (const char* scheme : {"http", "https"}) QDesktopServices::setUrlHandler(scheme, browser, "open");
}

void Player::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        QCoreApplication::processEvents();
        // `processEvents` alone leaves deferred deletions waiting, and without a running event
        // loop they would pile up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        driver->Step();
        shell_->Step(std::chrono::duration<double>(kFrame).count());
    }
}

void Player::Pass(float seconds) {
    // Rounds up, so that at least the time asked for passes: 1.5 frames become 2.
    Frames(static_cast<int>(std::ceil(seconds * Clock::kDefaultFrameRate)));
}

void Player::Await(std::string_view what, const std::function<bool()>& condition) {
    const auto start = std::chrono::steady_clock::now();
    // The condition is looked at before the first frame, so one that holds already returns at
    // once.
    for (int frames = 0; !condition(); ++frames) {
        const auto now = std::chrono::steady_clock::now();
        if (frames == kPatienceFrames || now - start > kLongestWait) {
            throw std::runtime_error(Format("gave up waiting for {0} after {1} frames and {2:0.0} s", what, frames,
                                            std::chrono::duration<double>(now - start).count()));
        }
        Frames();
        // Counted from before the frame, so the work done in it shortens the sleep. Microseconds
        // keep the division by the speed from losing fractions of a millisecond.
        std::this_thread::sleep_until(now + std::chrono::microseconds(kFrame) / waiting_speed_);
    }
}

bool Player::Sees(std::string_view name) {
    return std::ranges::any_of(Sight(shell_->GetWindow()).Named(ToQt(name), true), IsInView);
}

bool Player::SeesWhole(std::string_view name) {
    return std::ranges::any_of(Sight(shell_->GetWindow()).Named(ToQt(name), true), [](const QQuickItem* item) {
        const QRectF whole = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const QRectF seen = Sight::VisibleArea(*item);
        // A pixel of tolerance for rounding when the scene is scaled.
        return IsInView(item) && seen.height() >= whole.height() - 1 && seen.width() >= whole.width() - 1;
    });
}

std::vector<QRectF> Player::PlacesOf(std::string_view name) {
    std::vector<QRectF> places;
    for (const QQuickItem* item : Sight(shell_->GetWindow()).Named(ToQt(name), true)) {
        if (IsInView(item)) places.push_back(Sight::VisibleArea(*item));
    }
    return places;
}

// For each visible text the box drawn around it: the nearest ancestor that looks like one, or the
// text itself if there is none.
std::vector<QRectF> Player::BoxesOf(std::string_view name) {
    std::vector<QRectF> boxes;
    for (const QQuickItem* item : Sight(shell_->GetWindow()).Named(ToQt(name), true)) {
        if (!IsInView(item)) continue;
        const QQuickItem* box = item->parentItem();
        // A control has `usable`, a strip of ink or paper a `radius`.
        while (box && !box->property("usable").isValid() && !box->property("radius").isValid()) box = box->parentItem();
        boxes.push_back(Sight::VisibleArea(box ? *box : *item));
    }
    return boxes;
}

std::vector<QRectF> Player::SettledBoxesOf(std::string_view name) {
    Await("the views to settle", [&] { return IsSettled(); });
    Frames(kSettlingFrames * 2);  // a tab's or a button's own animation ends too
    return BoxesOf(name);
}

void Player::See(std::string_view name) {
    Await(Format("[{0}] to be seen", name), [&] { return Sees(name); });
}

void Player::SeeNo(std::string_view name) {
    Await(Format("[{0}] to go", name), [&] { return !Sees(name); });
}

void Player::ScrollTo(std::string_view name) {
    // The condition does the work: each look that fails scrolls all areas one step. Since they
    // start over at the end, the search goes round until the wait gives up.
    Await(Format("[{0}] to scroll into view", name), [&] {
        if (Sees(name)) return true;
        for (QQuickItem* area : Sight(shell_->GetWindow()).ScrollAreas()) ScrollOn(*area);
        return false;
    });
}

bool Player::IsSettled() {
    return std::ranges::none_of(Views::All(), [](const UiView* view) {
        return view->State == ViewState::Showing || view->State == ViewState::Hiding;
    });
}

// Looks afresh every frame, since items may move, vanish or be replaced while views change. A
// match must be in view, uncovered and usable in the same look. Without a chooser, controls go
// before plain text and the first usable one wins; with one, its choice alone counts, and the wait
// goes on until that item is usable.
QQuickItem& Player::Reach(std::string_view name, const Chooser& choose) {
    // Lets the effect of the last action begin; otherwise the views could still look settled from
    // before it.
    Frames();
    QQuickItem* reached = nullptr;
    Await(Format("[{0}] to be in view, uncovered and enabled", name), [&] {
        if (!IsSettled()) return false;
        const Sight sight(shell_->GetWindow());
        std::vector<QQuickItem*> found = sight.Named(ToQt(name), true);
        // Scrolls only when no match is in view, and only the areas around the first match, so
        // that other lists stay where they are.
        if (!found.empty() && std::ranges::none_of(found, IsInView)) {
            for (QQuickItem* area : sight.ScrollAreas()) {
                if (area->isAncestorOf(found.front())) ScrollOn(*area);
            }
        }
        std::erase_if(found, [&](QQuickItem* item) { return !IsInView(item) || sight.IsCovered(*item); });
        if (choose) {
            reached = found.empty() ? nullptr : choose(found);
            return reached && IsUsable(*reached);
        }
        // A title may have the same words as the button under it.
        const auto is_control = [](QQuickItem* item) { return Sight::IsControl(*item); };
        if (std::ranges::any_of(found, is_control)) std::erase_if(found, std::not_fn(is_control));
        const auto usable = std::ranges::find_if(found, [](QQuickItem* item) { return IsUsable(*item); });
        reached = usable == found.end() ? nullptr : *usable;
        return reached != nullptr;
    });
    return *reached;
}

// `down` is true to press, false to release and empty to move only. The exact position is kept and
// rounded just for the event, so that the small steps of a drag do not add up their rounding
// errors.
void Player::MovePointer(Vec2 window_point, std::optional<bool> down) {
    pointer_ = window_point;
    const QPoint point(qRound(pointer_.x), qRound(pointer_.y));
    QWindow* window = &shell_->GetWindow();
    if (finger_) {
        if (!down && !touching_) return;  // a finger in the air touches nothing
        QTest::QTouchEventSequence touch = QTest::touchEvent(window, &TouchScreen());
        if (!down) {
            touch.move(0, point, window);
        } else if (*down) {
            touch.press(0, point, window);
        } else {
            touch.release(0, point, window);
        }
        // A move leaves the contact as it was.
        touching_ = down.value_or(touching_);
        return;  // the sequence is sent as it goes
    }
    if (!down) return QTest::mouseMove(window, point);
    QTest::mouseEvent(*down ? QTest::MousePress : QTest::MouseRelease, window, Qt::LeftButton, {}, point);
}

void Player::Click(Vec2 window_point) {
    MovePointer(window_point, true);
    Release();
}

void Player::Release() {
    // Lets go where the pointer was last, which after a drag is the drag's end.
    MovePointer(pointer_, false);
    // A finger leaves no hover behind.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&shell_->GetWindow(), &leave);
    Frames();
}

void Player::Tap(std::string_view name) {
    Click(MiddleOf(Reach(name)));
}

void Player::TapBeside(std::string_view neighbour, std::string_view name) {
    // Frames run while the second item is sought, and the view may delete the first meanwhile. The
    // guarded pointer then turns null, and the loop below finds nothing instead of following a
    // dead item.
    const QPointer anchor = &Reach(neighbour, [](const auto& found) { return found.front(); });
    // The nearest is the one that shares the smallest part of the layout with it.
    Click(MiddleOf(Reach(name, [&](const std::vector<QQuickItem*>& found) -> QQuickItem* {
        // Climbs from the neighbour. In a list of players, the row around a name holds that row's
        // button only, so it is found before the list, which holds them all.
        for (QQuickItem* part = anchor; part; part = part->parentItem()) {
            const auto inside = std::ranges::find_if(found, [&](QQuickItem* item) { return part->isAncestorOf(item); });
            if (inside != found.end()) return *inside;
        }
        return nullptr;
    })));
}

void Player::TapAt(Vec2 point) {
    const QQuickItem& stage = shell_->GetWindow().Stage();
    // `point` counts upwards from the bottom of the stage, Qt downwards from the top: on a stage
    // 720 high, 20 becomes 700.
    const QPointF mapped = stage.mapToScene({point.x, stage.height() - point.y});
    Click({mapped.x(), mapped.y()});
}

void Player::LongPress(std::string_view name) {
    MovePointer(MiddleOf(Reach(name)), true);
    // Qt tells a long press by real time.
    const auto end =
        std::chrono::steady_clock::now() + 1ms * QGuiApplication::styleHints()->mousePressAndHoldInterval();
    // The frames go on meanwhile, and the extra 100 ms make sure that Qt's own timer has run out
    // before the release.
    Await("a long press", [&] { return std::chrono::steady_clock::now() > end + 100ms; });
    Frames();
    Release();
}

// Leaves the button or finger down, so that a test can look at the drag halfway; call `Release` to
// drop. The offset is in stage units with y upwards: (0, 100) at a scale of 0.5 makes four steps
// of 12.5 pixels up the window.
void Player::Drag(std::string_view name, Vec2 offset) {
    constexpr int kSteps = 4;
    MovePointer(MiddleOf(Reach(name)), true);
    const Vec2 step = Vec2(offset.x, -offset.y) * float(shell_->GetWindow().Stage().scale() / kSteps);
    for (int i = 0; i < kSteps; ++i) {
        MovePointer(pointer_ + step, std::nullopt);
        Frames();
    }
}

void Player::Type(std::string_view field, std::string_view text) {
    QQuickWindow* window = &shell_->GetWindow();
    // The name may belong to something around the input, so the chooser looks for the input
    // itself. The click gives it the focus that the key and input method events below depend on.
    Click(MiddleOf(Reach(field, [&](const std::vector<QQuickItem*>& found) -> QQuickItem* {
        for (QQuickItem* item : found) {
            if (QQuickItem* input = Sight::InputOf(*item)) return input;
        }
        return nullptr;
    })));
    // Selects and deletes what the field held, so the text replaces it.
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Backspace);
    // Whole code points, so that a character outside the basic plane is committed in one piece and
    // not as two surrogates.
    for (const char32_t letter : ToQt(text).toUcs4()) {
        if (letter < 0x80) {
            QTest::keyClick(window, static_cast<char>(letter));
            continue;
        }
        // Letters beyond ASCII come as from an input method: first a spelling under composition,
        // then the commit that replaces it.
        Compose("zi");
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUcs4(&letter, 1));
        QCoreApplication::sendEvent(window->focusObject(), &commit);
    }
    Frames();
}

void Player::Compose(std::string_view spelling) {
    QInputMethodEvent composing(ToQt(spelling), {});
    QCoreApplication::sendEvent(shell_->GetWindow().focusObject(), &composing);
}

// Runs no frame, so several keys can go down before the game moves on.
void Player::Hold(Key key, bool down) {
    const Qt::Key code = std::ranges::find(kKeys, key, &std::pair<Key, Qt::Key>::first)->second;
    QTest::keyEvent(down ? QTest::Press : QTest::Release, &shell_->GetWindow(), code);
}

void Player::Press(Key key) {
    Hold(key, true);
    Hold(key, false);
    Frames();
}

// Waits for views and short animations to end, so that the picture does not depend on the moment.
// Flaws are noted under the picture's name after it is saved, so there is an image to compare them
// with.
void Player::Picture(std::string_view name) {
    Await("the views to settle", [&] { return IsSettled(); });
    Frames(kSettlingFrames);
    SavePicture(name);
    for (const std::string& flaw : Sight(shell_->GetWindow()).Flaws()) NoteFlaw(Format("{0}: {1}", name, flaw));
}

std::filesystem::path Player::SavePicture(std::string_view name) {
    // A folder for each orientation keeps the two runs of a test from overwriting each other's
    // pictures.
    const std::filesystem::path file = BuildDirectory().parent_path() / "screens" /
                                       (IsPortrait() ? "portrait" : "landscape") / Format("{0}.png", name);
    if (!Platform::Get().device.SaveScreenshot(file)) throw std::runtime_error("could not save " + file.string());
    return file;
}

std::string Player::Describe() {
    return Sight(shell_->GetWindow()).Describe();
}

}  // namespace vesk::test
