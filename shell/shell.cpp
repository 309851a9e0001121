#include "shell/shell.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageReader>
#include <QQmlComponent>
#include <QQmlContext>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/assets/assets.h"
#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/messages.h"
#include "engine/engine.h"
#include "shell/bridge/bridge.h"
#include "shell/bridge/widget_link.h"
#include "shell/cover.h"
#include "shell/kit_services.h"
#include "shell/layouts.h"
#include "shell/pictures.h"
#include "shell/plate.h"
#include "shell/platform/desktop.h"
#include "shell/platform/secret_store.h"
#include "shell/platform/speaker.h"
#include "shell/qt_text.h"
#include "shell/scene/scene_items.h"
#include "shell/text_line.h"
#include "shell/view_stack.h"
#include "shell/window.h"

namespace vesk::shell {
namespace {

constexpr char kNativeModule[] = "Kit.Native";
/// After a stall the game goes on from where it was, instead of leaping.
constexpr double kLongestFrameSeconds = 1.0 / 3;

std::filesystem::path PictureShelf(const ShellOptions& options) {
    if (options.isolated) return {};
    return std::filesystem::absolute(options.data_directory) / "cache" / "pictures";
}

void LogQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const std::string text = message.toStdString();
    // A binding loop is named by its object and property alone, without the layout's file: it is the layout's all the
    // same.
    const bool about_layout = QLatin1String(context.file).endsWith(QLatin1String(".qml")) || message.contains(".qml") ||
                              message.contains("Qt Quick Layouts") || message.contains("Binding loop detected");
    if (type == QtDebugMsg || type == QtInfoMsg) {
        LogDebug("{0}", text);
    } else {
        WriteLog(about_layout || type == QtFatalMsg ? LogLevel::Error : LogLevel::Warning, text);
    }
}

void RegisterNativeTypes() {
    qmlRegisterType<CameraItem>(kNativeModule, 1, 0, "CameraItem");
    qmlRegisterType<Cover>(kNativeModule, 1, 0, "Cover");
    qmlRegisterType<PreviewItem>(kNativeModule, 1, 0, "PreviewItem");
    qmlRegisterType<Plate>(kNativeModule, 1, 0, "Plate");
    qmlRegisterType<TextLine>(kNativeModule, 1, 0, "TextLine");
    qmlRegisterType<WidgetLink>(kNativeModule, 1, 0, "WidgetLink");
    qmlRegisterSingletonType<KitServices>(kNativeModule, 1, 0, "Shell", [](QQmlEngine* qml, QJSEngine*) {
        auto* services = qml->findChild<KitServices*>();
        QJSEngine::setObjectOwnership(services, QJSEngine::CppOwnership);
        return services;
    });
}

}  // namespace

/// In the order of their need for each other: layouts go first, then the engine, and what it runs on last.
struct Shell::Parts : Owner {
    explicit Parts(const ShellOptions& options);
    ~Parts() override { window.disconnect(); }

    void LayOut();
    void NoteWindowState(Qt::WindowState state);

    Window window;
    Speaker speaker;
    Desktop desktop;
    SecretStore secrets;
    std::unique_ptr<HttpClient> http = MakeHttpClient();
    Engine engine;
    QQmlEngine qml;
    /// The first text to be laid out waits for the font database, which takes some 10 ms to read; meanwhile the first
    /// scene is compiled and made. Read while the engine is made, it would hold that up instead.
    std::jthread font_database{[] { QFontDatabase::families(); }};
    /// Qt loads every reader of pictures that it has for the first picture of a file that it reads, which the first
    /// frame has none of: they are loaded once it is painted.
    std::jthread picture_readers;
    Bridge bridge{qml};
    SceneView scene;
    ViewStack views;
    /// Kept until the first frame, so that the loader's cache holds the layout when the frame asks for it.
    std::unique_ptr<QQmlComponent> first_layout;
    bool minimised = false;
    bool painted = false;
};

Shell::Parts::Parts(const ShellOptions& options)
    : window(options.orientation == Orientation::Portrait),
      speaker(options.isolated),
      desktop(window, options.orientation),
      secrets(options.data_directory, !options.isolated),
      engine({speaker, desktop, secrets, *http, options.data_directory}),
      views(window, qml, bridge) {
    auto* services = new KitServices(&qml, options.orientation == Orientation::Portrait);
    qml.addImportPath(kLayoutsImportPath);
    qml.addImageProvider(Pictures::kName, new Pictures(Assets::FileOf, PictureShelf(options)));
    qml.addImageProvider(HeldPictures::kName, new HeldPictures);
    qml.rootContext()->setContextProperty("sources", QVariant::fromValue(bridge.NamedSources()));
    if (!options.first_layout.empty()) {
        first_layout =
            std::make_unique<QQmlComponent>(&qml, LayoutAddress(options.first_layout), QQmlComponent::Asynchronous);
    }
    desktop.TrimUnused = [this] {
        qml.collectGarbage();
        qml.trimComponentCache();
    };

    services->SetPixelRatio(window.PixelRatio());
    QObject::connect(&window, &Window::stageChanged, services,
                     [this, services] { services->SetPixelRatio(window.PixelRatio()); });
    QObject::connect(services, &KitServices::tapped, [this] {
        window.EndEditing();
        speaker.Play("音效", "点击");
    });
    QObject::connect(&window, &Window::keyChanged, [this](int key, bool down) {
        if (key == Qt::Key_Escape && down) views.Back();
    });
    QObject::connect(&window, &Window::windowStateChanged, [this](Qt::WindowState state) { NoteWindowState(state); });
    Fill(scene, window.Backdrop());
    FramePhases::Layout.Listen(this, &Parts::LayOut);
    window.show();
    // So that the first frame is painted as soon as it is laid out, where the window is shown at once.
    QCoreApplication::processEvents();
}

void Shell::Parts::LayOut() {
    views.DropDestroyed();  // first, so that a scene's layouts don't see its sources go
    bridge.Flush();
    views.Synchronize();
    window.Present();
    if (!window.isExposed() || std::exchange(painted, true)) return;
    LogDebug("the first frame is painted");
    first_layout.reset();
    picture_readers = std::jthread([] { QImageReader::supportedImageFormats(); });
}

void Shell::Parts::NoteWindowState(Qt::WindowState state) {
    const bool now = state == Qt::WindowMinimized;
    if (std::exchange(minimised, now) != now) Messages::Send(ApplicationPauseMessage{now});
}

void Shell::Prepare() {
#ifdef __GLIBC__
    // Each thread that allocates would get a heap of its own, which keeps what it once held: the few threads beside
    // the game's own (loading layouts, decoding pictures, sound) share one.
    mallopt(M_ARENA_MAX, 2);
#endif
    // The art is flat and little of it moves at once, so the processor draws it with ease, the same on every machine.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // The layouts are compiled into the program, where Qt would not use them with its cache of compiled files off.
    // That cache is left with nothing to keep: Qt 6.4 went on using a layout cached there after a control that it is
    // made of had changed, and then crashed.
    qInstallMessageHandler(LogQtMessage);
    RegisterNativeTypes();
}

void Shell::AnswerLayoutLoader() {
    // It asks with an event of the first user type, posted to an object of its own on this thread.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::User);
}

Shell::Shell(const ShellOptions& options) : parts_(std::make_unique<Parts>(options)) {}

Shell::~Shell() = default;

void Shell::Step(double real_seconds) {
    parts_->engine.Step(real_seconds);
}

void Shell::Run() {
    QElapsedTimer since_frame;
    QTimer next;
    next.setTimerType(Qt::PreciseTimer);
    // Started anew after each frame, so that a frame that waits in an event loop is never entered twice.
    next.setSingleShot(true);
    QObject::connect(&next, &QTimer::timeout, [&] {
        const double seconds = since_frame.nsecsElapsed() / 1e9;
        since_frame.start();
        Step(std::min(seconds, kLongestFrameSeconds));
        next.start(std::max<int>(0, 1000 / std::max(1, Clock::FrameRate()) - since_frame.elapsed()));
    });
    since_frame.start();
    next.start(0);
    QGuiApplication::exec();
}

Window& Shell::GetWindow() {
    return parts_->window;
}

Bridge& Shell::GetBridge() {
    return parts_->bridge;
}

}  // namespace vesk::shell
