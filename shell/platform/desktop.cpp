/*
 * Carries out the engine's requests to its device through Qt's window, clipboard and desktop
 * services, and connects the window's input signals to the engine's Input. Input flows one way,
 * from signals connected once in the constructor.
 */
#include "shell/platform/desktop.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

#include "engine/platform/input.h"
#include "shell/qt_text.h"
#include "shell/window.h"

namespace vesk::shell {
namespace {

constexpr std::pair<Qt::Key, Key> kKeys[] = {
    {Qt::Key_Escape, Key::Escape}, {Qt::Key_Tab, Key::Tab},     {Qt::Key_Return, Key::Return},
    {Qt::Key_Enter, Key::Return},  {Qt::Key_Space, Key::Space}, {Qt::Key_Left, Key::Left},
    {Qt::Key_Right, Key::Right},   {Qt::Key_Up, Key::Up},       {Qt::Key_Down, Key::Down},
    {Qt::Key_W, Key::W},           {Qt::Key_A, Key::A},         {Qt::Key_S, Key::S},
    {Qt::Key_D, Key::D},
};

// Keys that aren't in the table are dropped.
void FeedKey(int pressed, bool down) {
    for (const auto& [code, key] : kKeys) {
        if (code == pressed) Input::FeedKey(key, down);
    }
}

}  // namespace

Desktop::Desktop(Window& window, vesk::Orientation orientation) : window_(window), orientation_(orientation) {
    QObject::connect(&window, &Window::keyChanged, FeedKey);
    QObject::connect(&window, &Window::groundZoomed, Input::FeedZoom);
    // Qt counts y down from the top and the engine up from the bottom: on a stage 720 high, a tap
    // at 100 is fed as 620.
    QObject::connect(&window, &Window::groundTapped,
                     [&window](QPointF point) { Input::FeedTap({point.x(), window.Stage().height() - point.y()}); });
    // The release of a key let go while another window is active doesn't arrive here, so the key
    // would stay down.
    QObject::connect(&window, &Window::activeChanged, Input::ReleaseKeys);
}

Vec2 Desktop::CanvasSize() const {
    return {window_.Stage().width(), window_.Stage().height()};
}

void Desktop::SetClipboard(std::string_view text) {
    QGuiApplication::clipboard()->setText(ToQt(text));
}

bool Desktop::OpenUrl(std::string_view url) {
    const QUrl address(ToQt(url));
    // Only web addresses reach the system; a file address, say, gives false.
    const bool is_web = address.isValid() && (address.scheme() == "http" || address.scheme() == "https");
    return is_web && QDesktopServices::openUrl(address);
}

bool Desktop::SaveScreenshot(const std::filesystem::path& file) {
    std::error_code ignored;  // saving fails too, and says so
    std::filesystem::create_directories(file.parent_path(), ignored);
    return window_.grabWindow().save(ToQt(file.string()));
}

void Desktop::Quit() {
    window_.close();
}

}  // namespace vesk::shell
