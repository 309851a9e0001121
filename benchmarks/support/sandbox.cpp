/*
 * Starts the sandbox and takes the appearance of its settings file as the sign that it is ready.
 */
#include "benchmarks/support/sandbox.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <stdexcept>

namespace vesk::bench {

SandboxProcess::SandboxProcess(const QString& directory) : settings_(QDir(directory).filePath("settings.ini")) {
    process_.start(VESK_BUILD_DIRECTORY "/bin/vesk-sandbox",
                   {"--data-dir", QDir(directory).filePath("sandbox"), "--assets", VESK_BUILD_DIRECTORY "/assets",
                    "--write-settings", settings_, "--exit-with-parent"});
    // The directory may not hold a settings.ini from before, as that would end the wait at once.
    for (const QDeadlineTimer deadline(std::chrono::minutes(1)); !QFile::exists(settings_); QThread::msleep(10)) {
        if (deadline.hasExpired()) throw std::runtime_error("the sandbox did not start");
    }
}

SandboxProcess::~SandboxProcess() {
    process_.terminate();
    process_.waitForFinished();
}

}  // namespace vesk::bench
