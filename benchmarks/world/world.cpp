// The whole client in the world, signed in to a sandbox of its own, with a crowd walking round the hero.
//   crowd         a frame with 200 named avatars, against a plain Qt Quick scene of one Image and one Text for each.
//                 Each is the median of a span of the machine's time long enough that its slower spells don't decide
//                 it: two and a half minutes of the game's (about half of one here), and 750 frames of the plain
//                 scene's (about as long).
//   crowd-growth  a frame's logic with 1,000 avatars, against that with 100
//   crowd-burst   the longest frame's logic while 1,000 arrive at once, each in a push of its own, onto a crowd of
//                 100, against a frame of the 1,100 that stand then. It is to stay under 40 ms, the budget of a frame
//                 at 25 a second that no flood may pass, whatever the floor.
//   memory        the peak, after all three maps and the crowd of 200, against an empty window's
//   idle-views    a frame in the world without a crowd once every view has been made by the loader and hidden again,
//                 against the same before any was made. Both pace the same ground, and each is the median of many
//                 seconds: a second of the game takes under a tenth of one here, so that a dozen could all fall within
//                 one of the machine's slower spells.
//   crowd-spread  a frame with the most avatars that the client keeps, 2,000, walking apart across the view, each
//                 sent somewhere else once a second, against a frame of the same 2,000 standing where they arrived

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <fstream>

#include <fmt/core.h>

#include "benchmarks/support/report.h"
#include "benchmarks/world/crowded_game.h"
#include "client/world/avatars/mmo_manager.h"
#include "shell/scene/art_cache.h"
#include "shell/window.h"

namespace vesk::bench {
namespace {

constexpr int kFrames = 300;
constexpr int kPlainFrames = 750;

constexpr char kPlainScene[] = R"(
    import QtQuick
    Rectangle {
        id: scene
        property real time
        required property url figure
        width: 1280; height: 720; color: "#b6c39a"
        Repeater {
            model: 200
            Image {
                x: 100 + index * 397 % 1000 + 80 * Math.sin(scene.time + index); y: 20 + index * 131 % 560
                source: scene.figure; sourceSize: Qt.size(80, 120)
                Text { y: 120; text: "少侠" + index; color: "white"; style: Text.Outline; font { family: "LXGW WenKai"; pixelSize: 18 } }
            }
        }
    })";

double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

double PlainFrameMilliseconds() {
    shell::Window window(false);
    QQmlEngine qml;
    QQmlComponent component(&qml);
    component.setData(kPlainScene, {});
    const QUrl figure = QUrl::fromLocalFile(VESK_BUILD_DIRECTORY "/assets/art/scenery/lantern_post.svg");
    const std::unique_ptr<QObject> scene(component.createWithInitialProperties({{"figure", figure}}));
    qobject_cast<QQuickItem*>(scene.get())->setParentItem(&window.Stage());
    window.show();
    double time = 0;
    return MedianMilliseconds(kPlainFrames, [&] {
        QCoreApplication::processEvents();
        scene->setProperty("time", time += CrowdedGame::kFrameSeconds);
        window.Present();
    });
}

double EmptyWindowMegabytes() {
    QQmlEngine qml;
    shell::Window window(false);
    window.show();
    QCoreApplication::processEvents();
    window.Present();
    return PeakMegabytes();
}

constexpr int kWarmingSeconds = 4;
constexpr int kSettlingSeconds = 10;
constexpr int kIdleSeconds = 120;
constexpr int kCrowdSeconds = 150;

/// Of the crowd as it stands, timed by the second, in which every avatar gets one move and the cap makes one pass.
double StandingFrameMilliseconds(CrowdedGame& game, int seconds = kFrames / CrowdedGame::kFramesASecond) {
    const auto second = [&] { game.Frames(CrowdedGame::kFramesASecond); };
    for (int i = 0; i < kWarmingSeconds; ++i) second();
    return MedianMilliseconds(seconds, second) / CrowdedGame::kFramesASecond;
}

double FrameMilliseconds(CrowdedGame& game, int avatars) {
    game.SetCrowd(avatars);
    return StandingFrameMilliseconds(game);
}

/// Without a crowd, from the birthplace.
double IdleFrameMilliseconds(CrowdedGame& game) {
    game.SetCrowd(0);
    game.ComeHome();
    return StandingFrameMilliseconds(game, kIdleSeconds);
}

/// How the labels' store fares while the crowd walks, and the peak of the memory since the process began.
void ReportLabels(const shell::ArtCache::Tally& labels, int frames) {
    fmt::print("labels a frame: {0:.1f} asked, {1:.2f} drawn, {2:.2f} evicted, {3:.2f} not kept; peak {4:.0f} MB\n",
               double(labels.asked) / frames, double(labels.drawn) / frames, double(labels.evicted) / frames,
               double(labels.unkept) / frames, PeakMegabytes());
}

/// Of the largest crowd, first standing where it arrived in view and then walking apart.
void ReportSpread() {
    CrowdedGame game;
    game.SetWalking(false);
    // The hero is one of them.
    game.SetCrowd(int(MmoManager::kMostAvatars) - 1);
    game.AwaitFigures();
    const double standing = StandingFrameMilliseconds(game);
    game.SetWalking(true);
    shell::ArtCache::Labels() = {};
    const double walking = StandingFrameMilliseconds(game);
    ReportLabels(shell::ArtCache::Labels(), kFrames + kWarmingSeconds * CrowdedGame::kFramesASecond);
    Report("crowd-spread", walking, standing, "ms");
}

/// How the pose cache fares once the crowd has settled.
void ReportPoses(const shell::ArtCache::Tally& poses, int frames) {
    fmt::print(
        "poses a frame: {0:.1f} asked, {1:.2f} drawn in the frame and {2:.2f} ahead ({3:.1f}% hits), "
        "{4:.2f} evicted, {5:.2f} not kept\n",
        double(poses.asked) / frames, double(poses.drawn) / frames, double(poses.ahead) / frames,
        100.0 * double(poses.asked - poses.drawn - poses.ahead) / double(std::max<int64_t>(poses.asked, 1)),
        double(poses.evicted) / frames, double(poses.unkept) / frames);
}

void Measure() {
    const double empty_window = EmptyWindowMegabytes();
    double crowd = 0;
    {
        CrowdedGame game;
        game.VisitEveryMap();
        game.SetCrowd(200);
        game.Frames(kWarmingSeconds * CrowdedGame::kFramesASecond);
        shell::ArtCache::Poses() = {};
        game.Frames(kWarmingSeconds * CrowdedGame::kFramesASecond + kFrames);
        ReportPoses(shell::ArtCache::Poses(), kWarmingSeconds * CrowdedGame::kFramesASecond + kFrames);
        Report("memory", PeakMegabytes(), empty_window, "MB");
        crowd = StandingFrameMilliseconds(game, kCrowdSeconds);

        game.StopDrawing();
        const double few = FrameMilliseconds(game, 100);
        Report("crowd-growth", FrameMilliseconds(game, 1000), few, "ms");

        game.SetCrowd(100);
        game.Frames(kWarmingSeconds * CrowdedGame::kFramesASecond);
        const double worst = game.Burst(1000);
        Report("crowd-burst", worst, StandingFrameMilliseconds(game), "ms");
    }
    {
        CrowdedGame game;
        // The world makes its own screens one a frame once the hero is there.
        game.Frames(kSettlingSeconds * CrowdedGame::kFramesASecond);
        const double none = IdleFrameMilliseconds(game);
        game.MakeEveryView();
        Report("idle-views", IdleFrameMilliseconds(game), none, "ms");
    }
    Report("crowd", crowd, PlainFrameMilliseconds(), "ms");
    ReportSpread();
}

}  // namespace
}  // namespace vesk::bench

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    vesk::shell::Shell::Prepare();
    const QGuiApplication application(argc, argv);
    vesk::bench::Measure();
}
