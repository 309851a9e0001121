#include <QGuiApplication>
#include <QTimer>
#include <csignal>
#include <iostream>

#include "app/game.h"
#include "foundation/log/log.h"

namespace {

/// Without a display Qt gives up with a fatal message and aborts; this ends with one plain line instead.
void ExitIfFatal(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg) return;
    std::cerr << "vesk: there is no display to open the game on\n";
    std::_Exit(EXIT_FAILURE);
}

/// Set by a stop from outside: a terminal's Ctrl+C, a hang-up or a kill.
volatile std::sig_atomic_t stop_asked = 0;

void AskToStop(int) {
    stop_asked = 1;
}

}  // namespace

int main(int argc, char** argv) try {
    const std::optional<vesk::Options> options = vesk::ParseOptions(argc, argv);
    if (!options) return EXIT_SUCCESS;

    qInstallMessageHandler(ExitIfFatal);
    int own_arguments = 1;
    const QGuiApplication application(own_arguments, argv);
    QGuiApplication::setApplicationName("vesk");
    // A stop from outside ends the game as closing its window does, so that the server hears the player leave at
    // once instead of waiting out the connection's silence.
    for (const int stop : {SIGINT, SIGTERM, SIGHUP}) std::signal(stop, AskToStop);
    QTimer stop_watch;
    QObject::connect(&stop_watch, &QTimer::timeout, [] {
        if (stop_asked) QCoreApplication::quit();
    });
    stop_watch.start(100);
    vesk::OpenLog({.file = options->data_directory / "logs" / "vesk.log", .verbose = options->verbose});

    vesk::shell::Shell::Prepare();
    vesk::Game(*options).Run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "vesk: " << error.what() << '\n';
    return EXIT_FAILURE;
}
