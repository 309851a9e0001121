#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <string_view>

#include "foundation/text/format.h"

namespace vesk {

/// Debug is for tracing. An error is something that should not have happened; one that a test does not expect fails it.
enum class LogLevel { Debug, Info, Warning, Error };

struct LogOptions {
    std::filesystem::path file;  ///< rotated when it grows; empty for none
    bool verbose = false;        ///< everything goes to the console too; otherwise only errors do
};

/// Until this is called, lines go to the listeners only.
void OpenLog(const LogOptions& options);

bool IsLogged(LogLevel level);
void WriteLog(LogLevel level, std::string_view line);

/// Hears every line for as long as it lives.
class LogListener {
public:
    explicit LogListener(std::function<void(LogLevel, std::string_view)> hear);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    friend void WriteLog(LogLevel, std::string_view);
    std::function<void(LogLevel, std::string_view)> hear_;
};

template <class... Arguments>
void LogDebug(FormatString format, const Arguments&... arguments) {
    if (IsLogged(LogLevel::Debug)) WriteLog(LogLevel::Debug, Format(format, arguments...));
}
template <class... Arguments>
void LogInfo(FormatString format, const Arguments&... arguments) {
    WriteLog(LogLevel::Info, Format(format, arguments...));
}
template <class... Arguments>
void LogWarning(FormatString format, const Arguments&... arguments) {
    WriteLog(LogLevel::Warning, Format(format, arguments...));
}
template <class... Arguments>
void LogError(FormatString format, const Arguments&... arguments) {
    WriteLog(LogLevel::Error, Format(format, arguments...));
}

/// Logs the exception that is being handled as an error in `what`.
void LogCurrentException(std::string_view what);

/// Runs `call`. An exception ends that one call and is logged; the result tells whether it ran through.
template <class Call>
bool Guarded(std::string_view what, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception&) {
        LogCurrentException(what);
        return false;
    }
}

}  // namespace vesk
