// From the start of the process to the first painted frame, against an empty window.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>

#include "benchmarks/support/report.h"

namespace {

constexpr int kRuns = 15;

double MillisecondsToFirstFrame(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer timer;
    timer.start();
    process.start(QCoreApplication::applicationDirPath() + "/" + program, arguments);
    for (QByteArray output; !output.contains("the first frame is painted"); output += process.readAll()) {
        if (!process.waitForReadyRead()) throw std::runtime_error("no frame was painted: " + output.toStdString());
    }
    const double milliseconds = timer.nsecsElapsed() / 1e6;
    // Stopped as a player closes it, so that it keeps what it caches for the next start, as it does for a player;
    // killed, it would lose what it was still writing, and the next run would start as the first did.
    process.terminate();
    if (!process.waitForFinished()) process.kill();
    process.waitForFinished();
    return milliseconds;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QCoreApplication application(argc, argv);
    const QTemporaryDir data;
    std::vector<double> ours, floor;
    for (int run = 0; run < kRuns; ++run) {
        ours.push_back(MillisecondsToFirstFrame("vesk", {"--verbose", "--data-dir", data.path()}));
        floor.push_back(MillisecondsToFirstFrame("empty-window", {}));
    }
    vesk::bench::Report("start", Median(ours), Median(floor), "ms");
}
