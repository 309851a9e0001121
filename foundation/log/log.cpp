/*
 * Sends each line to the spdlog sinks and then to the registered listeners, all under the one
 * mutex of a single shared `Log`. The sinks do no locking of their own and rely on that mutex. It
 * is recursive because a thread may log while holding it, as `OpenLog` does when the file can't be
 * opened.
 */
#include "foundation/log/log.h"

#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace vesk {
namespace {

constexpr size_t kFileSize = 4 << 20;
// With the current file that makes at most 3 × 4 MiB = 12 MiB on the disk.
constexpr size_t kOlderFiles = 2;

struct Log {
    std::recursive_mutex mutex;  // the sandbox logs from its web threads too
    spdlog::logger logger{"vesk"};
    std::vector<LogListener*> listeners;
    bool verbose = false;
};

/// Never destroyed, so that destructors of statics can still log.
Log& TheLog() {
    static Log* const log = new Log;
    return *log;
}

}  // namespace

void OpenLog(const LogOptions& options) {
    Log& log = TheLog();
    const std::scoped_lock lock(log.mutex);
    auto console = std::make_shared<spdlog::sinks::stderr_sink_st>();
    console->set_level(options.verbose ? spdlog::level::debug : spdlog::level::err);
    log.logger.sinks() = {console};
    log.verbose = options.verbose;
    if (!options.file.empty()) {
        Guarded("opening the log file", [&] {
            log.logger.sinks().push_back(
                std::make_shared<spdlog::sinks::rotating_file_sink_st>(options.file, kFileSize, kOlderFiles));
        });
    }
    // Reaches only the sinks already present, so it follows the adding of the file.
    log.logger.set_pattern("%Y-%m-%d %T.%e %L %v");
    log.logger.set_level(options.verbose ? spdlog::level::debug : spdlog::level::info);
    log.logger.flush_on(spdlog::level::debug);
}

bool IsLogged(LogLevel level) {
    return level != LogLevel::Debug || TheLog().verbose || !TheLog().listeners.empty();
}

void WriteLog(LogLevel level, std::string_view line) {
    // In the order of `LogLevel`, whose number is the index.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                     spdlog::level::err};
    Log& log = TheLog();
    const std::scoped_lock lock(log.mutex);
    log.logger.log(kLevels[ToNumber(level)], line);
    // By index, since a listener may register another one while it hears, which can move the
    // vector's storage.
    for (size_t i = 0; i < log.listeners.size(); ++i) log.listeners[i]->hear_(level, line);
}

LogListener::LogListener(std::function<void(LogLevel, std::string_view)> hear) : hear_(std::move(hear)) {
    const std::scoped_lock lock(TheLog().mutex);
    TheLog().listeners.push_back(this);
}

LogListener::~LogListener() {
    const std::scoped_lock lock(TheLog().mutex);
    std::erase(TheLog().listeners, this);
}

void LogCurrentException(std::string_view what) {
    try {
        // Needs an exception being handled, or the program terminates. One not derived from
        // `std::exception` passes on to the caller.
        throw;
    } catch (const std::exception& error) {
        LogError("error in {0}: {1}", what, error.what());
    }
}

}  // namespace vesk
