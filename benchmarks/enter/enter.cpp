// From 进入游戏 to the first frame of the world, for the demo character, a returning one, against a sandbox on loopback
// and at the game's own frame rate; each way in is a process of its own, as a player's first is. Its floor is the same
// way in up to the first frame on which the world is whole: where the loading screen would go if it never waited for
// the server, as it waits for a newcomer's greeting.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <iostream>
#include <sstream>

#include "app/game.h"
#include "benchmarks/support/report.h"
#include "benchmarks/support/sandbox.h"
#include "client/net/session_news.h"
#include "client/startup/account/login.h"
#include "client/startup/home/home.h"
#include "client/startup/scenes/loading_screens.h"
#include "client/world/map/arrival_cover.h"
#include "engine/platform/preferences.h"
#include "foundation/log/log.h"

namespace vesk::bench {
namespace {

constexpr int kRuns = 5;
constexpr std::chrono::seconds kPatience{60};
constexpr int kFramesASecond = 25;
constexpr double kLongestFrameSeconds = 1.0 / 3;

/// One way in, in milliseconds: to the world shown, and to the world whole.
struct Entry {
    double shown = 0;
    double whole = 0;
};

class Client {
public:
    Client()
        : game_(Options{.data_directory = directory_.filePath("game").toStdString(),
                        .settings_file = sandbox_.SettingsFile().toStdString(),
                        .installation = VESK_BUILD_DIRECTORY,
                        .isolated = true}) {}

    void SignIn() {
        Await("the sign-in screen", [] { return 视图_用户登录::Instance && 视图_用户登录::Instance->IsVisible(); });
        视图_用户登录::Instance->Username = "demo";
        视图_用户登录::Instance->Password = "demo123";
        视图_用户登录::Instance->点击账号登录按钮.Execute();
        Await("the profile and a server",
              [] { return Preferences::HasKey("Nickname") && *GameManager::SelectedServer; });
    }

    /// Frames come as the shell's own loop gives them: each is started a frame's time after the last one was.
    Entry Enter() {
        bool heard = false;
        const LogListener listener(
            [&](LogLevel, std::string_view line) { heard = heard || line == ArrivalCover::kWholeLine; });
        std::optional<double> whole;
        QElapsedTimer since_entering, since_frame;
        since_entering.start();
        视图_主页默认界面::Instance->EnterGameButton.Click.Execute();
        since_frame.start();
        for (const QDeadlineTimer deadline(kPatience); !deadline.hasExpired();) {
            const double seconds = since_frame.nsecsElapsed() / 1e9;
            since_frame.start();
            Step(std::min(seconds, kLongestFrameSeconds));
            const double now = since_entering.nsecsElapsed() / 1e6;
            if (heard && !whole) whole = now;
            if (WorldLoader::IsReady() && LevelLoadingScreen::Instance && !LevelLoadingScreen::Instance->IsVisible())
                return {.shown = now, .whole = whole.value_or(now)};
            const qint64 rest = 1000 / kFramesASecond - since_frame.elapsed();
            if (rest > 0) QThread::msleep(rest);
        }
        throw std::runtime_error("gave up waiting for the world");
    }

private:
    void Step(double seconds) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        game_.Step(seconds);
    }

    void Await(const char* what, const std::function<bool()>& condition) {
        for (const QDeadlineTimer deadline(kPatience); !condition(); QThread::msleep(4)) {
            if (deadline.hasExpired()) throw std::runtime_error(Format("gave up waiting for {0}", what));
            Step(1.0 / kFramesASecond);
        }
    }

    QTemporaryDir directory_;
    SandboxProcess sandbox_{directory_.path()};
    Game game_;
};

/// In a process of its own, which prints the two times.
Entry EnterOnce() {
    QProcess entry;
    entry.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    entry.start(QCoreApplication::applicationFilePath(), {"--once"});
    if (!entry.waitForFinished(-1) || entry.exitCode() != 0) throw std::runtime_error("a way in failed");
    Entry times;
    std::istringstream(entry.readAllStandardOutput().toStdString()) >> times.shown >> times.whole;
    return times;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

}  // namespace
}  // namespace vesk::bench

int main(int argc, char** argv) try {
    using namespace vesk::bench;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    vesk::shell::Shell::Prepare();
    const QGuiApplication application(argc, argv);
    if (QCoreApplication::arguments().contains("--once")) {
        Client client;
        client.SignIn();
        const Entry times = client.Enter();
        std::cout << times.shown << ' ' << times.whole << std::endl;
        return EXIT_SUCCESS;
    }
    std::vector<double> shown, whole;
    for (int run = 0; run < kRuns; ++run) {
        const Entry times = EnterOnce();
        shown.push_back(times.shown);
        whole.push_back(times.whole);
    }
    Report("enter", Median(shown), Median(whole), "ms");
} catch (const std::exception& error) {
    std::cerr << "benchmarks_enter: " << error.what() << '\n';
    return EXIT_FAILURE;
}
