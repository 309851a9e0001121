#pragma once

#include <string>
#include <vector>

#include "foundation/log/log.h"

namespace vesk::test {

/// Keeps what is logged while it lives. An error that the test has neither taken nor allowed fails the test.
/// With VESK_TEST_LOG set in the environment, every line is printed too.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// Whether a line of any level contains `part`.
    bool Has(std::string_view part) const;
    /// How many lines of any level contain `part`.
    size_t Count(std::string_view part) const;
    /// Forgets the errors that contain `part` and tells how many there were.
    size_t TakeErrors(std::string_view part = {});
    /// Errors that contain `part` don't fail the test.
    void AllowErrors(std::string part = {}) { allowed_.push_back(std::move(part)); }
    const std::vector<std::string>& Lines() const { return lines_; }
    void Clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
    std::vector<std::string> allowed_;
    LogListener listener_;
};

}  // namespace vesk::test
