// The scene renderer on its own: 200 named puppets of the whole cast walk among scenery, under a moving camera.
// The floors are a plain Qt Quick scene of one Image and one Text for each, and an empty window.

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <fstream>
#include <random>

#include "benchmarks/support/report.h"
#include "engine/assets/assets.h"
#include "engine/core/clock.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/drawables.h"
#include "engine/motion/clip.h"
#include "shell/shell.h"
#include "shell/window.h"

namespace vesk {
namespace {

// The Repeater in the plain scene below spells out the same 200, so the two change together or the
// floor no longer matches the crowd.
constexpr int kCrowd = 200;
constexpr int kFrames = 300;
// Each frame moves the scene on by this much however long it took to draw: 300 frames are 12
// seconds of walking.
constexpr double kFrameSeconds = 0.04;
constexpr Vec3 kMiddle{64, 0, 50};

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

// VmHWM is the largest resident size the process has had so far, in kB. It doesn't fall when
// memory is freed, so a reading covers all that ran before it. Where the file or the entry is
// absent, the result is 0.
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// Goes round a point.
class Stroll final : public Component {
public:
    Stroll(Vec3 centre, float phase) : centre_(centre), phase_(phase) {}

private:
    // One radian a second on a circle of radius 4, so a round takes about 6.3 seconds.
    void OnUpdate() override {
        const float angle = phase_ + static_cast<float>(Clock::Time());
        const Vec3 place = centre_ + 4.0f * Vec3(std::sin(angle), 0, std::cos(angle));
        // A camera only turns to follow the circling point; its object stays where it is.
        if (Camera* camera = Object().Get<Camera>()) return camera->LookAt(place);
        Object().LocalPosition = place;
        // The quarter turn faces the figure along its path: at angle 0 it stands on the +z side of
        // its centre and is moving towards +x.
        Object().LocalRotation = Euler(0, glm::degrees(angle) + 90, 0);
    }

    Vec3 centre_;
    float phase_;
};

// Takes its cast and scenery from the keys of the open assets, so Assets::Open comes first.
void BuildCrowd() {
    std::vector<std::string> cast, scenery;
    for (const std::string& key : Assets::AllKeys()) {
        if (key.starts_with("puppets/")) cast.push_back(key);
        if (key.starts_with("art/scenery/")) scenery.push_back(key);
    }
    // A fixed seed puts everything in the same places in each run of a build, which keeps runs
    // comparable.
    std::mt19937 random(1);
    std::uniform_real_distribution<float> spread(-1, 1);
    // Spans x from 38 to 90 and z from 31 to 69.
    const auto somewhere = [&] { return kMiddle + Vec3(spread(random) * 26, 0, spread(random) * 19); };

    SceneObject::Create("ground").Add<GroundPicture>("art/backdrops/battle_landscape.svg", Vec2(128, 102.4f));
    SceneObject& eye = SceneObject::Create("camera");
    eye.Add<Camera>();
    eye.Add<Stroll>(kMiddle, 0.0f);
    for (const std::string& key : scenery)
        SceneObject::Create(key).Add<Sprite>(key).Object().LocalPosition = somewhere();
    for (int i = 0; i < kCrowd; ++i) {
        SceneObject& avatar = SceneObject::Create("avatar");
        // The cast is dealt out in turn, so it may not be empty.
        Puppet& puppet = avatar.Add<Puppet>(cast[i % cast.size()]);
        puppet.Player = avatar.Add<ClipPlayer>();
        // Lengths from 0.48 to about 0.58 seconds keep the puppets from stepping in unison.
        puppet.Player->Play({.name = "walk", .length = 0.48f + static_cast<float>(i) / 2000, .loops = true});
        avatar.Add<TextLabel>(Format("少侠{0}", i)).Offset.y = -1.6f;
        avatar.Add<Stroll>(somewhere(), static_cast<float>(i));
    }
}

double PlainFrameMilliseconds(const std::filesystem::path& build) {
    shell::Window window(false);
    QQmlEngine qml;
    QQmlComponent component(&qml);
    component.setData(kPlainScene, {});
    const QUrl figure = QUrl::fromLocalFile((build / "assets/art/scenery/lantern_post.svg").c_str());
    // `figure` is a required property, so it has to be given at creation.
    const std::unique_ptr<QObject> scene(component.createWithInitialProperties({{"figure", figure}}));
    // This only places the scene in the window; the unique_ptr still owns it, and destroys it
    // before the engine and the window.
    qobject_cast<QQuickItem*>(scene.get())->setParentItem(&window.Stage());
    window.show();
    double time = 0;
    return bench::MedianMilliseconds(kFrames, [&] {
        QCoreApplication::processEvents();
        // Every Image's x is bound to `time`, so each frame has all 200 to move.
        scene->setProperty("time", time += kFrameSeconds);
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

// The directory is declared before the shell and so outlives it. Being new, it gives each run an
// empty cache.
double CrowdFrameMilliseconds(const std::filesystem::path& build) {
    const QTemporaryDir data;
    shell::Shell shell({.data_directory = data.path().toStdString(), .layouts = build / "qml", .isolated = true});
    Assets::Open({.packed = build / "assets", .cache = data.filePath("cache").toStdString()});
    BuildCrowd();
    return bench::MedianMilliseconds(kFrames, [&] {
        QCoreApplication::processEvents();
        shell.Step(kFrameSeconds);
    });
}

}  // namespace
}  // namespace vesk

int main(int argc, char** argv) {
    // Qt chooses its platform when the application is constructed, so this is set before.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    vesk::shell::Shell::Prepare();
    const QGuiApplication application(argc, argv);

    // Measured first, since the peak would otherwise include the crowd.
    const double empty = vesk::EmptyWindowMegabytes();
    const double frame = vesk::CrowdFrameMilliseconds(VESK_BUILD_DIRECTORY);
    // Read before the plain scene runs, so that its memory isn't counted as the crowd's.
    vesk::bench::Report("scene-memory", vesk::PeakMegabytes(), empty, "MB");
    vesk::bench::Report("scene-crowd", frame, vesk::PlainFrameMilliseconds(VESK_BUILD_DIRECTORY), "ms");
}
