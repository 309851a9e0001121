/*
 * Copies log lines into memory and turns the errors left at the end into test failures. Errors are
 * kept in a second list, so taking one leaves it among the lines that Has and Count search.
 */
#include "tests/support/log_capture.h"

#include <iostream>

#include <gtest/gtest.h>

#include "foundation/text/strings.h"

namespace vesk::test {

LogCapture::LogCapture()
    : listener_([this, print = std::getenv("VESK_TEST_LOG") != nullptr](LogLevel level, std::string_view line) {
          lines_.emplace_back(line);
          if (level == LogLevel::Error) errors_.emplace_back(line);
          if (print) std::cerr << line << '\n';
      }) {}

LogCapture::~LogCapture() {
    // Allowances are applied only now, so one that is made after its error was logged still
    // counts.
    for (const std::string& part : allowed_) TakeErrors(part);
    for (const std::string& error : errors_) ADD_FAILURE() << "unexpected error in the log: " << error;
}

bool LogCapture::Has(std::string_view part) const {
    return std::ranges::any_of(lines_, [&](const std::string& line) { return Contains(line, part); });
}

size_t LogCapture::Count(std::string_view part) const {
    return std::ranges::count_if(lines_, [&](const std::string& line) { return Contains(line, part); });
}

size_t LogCapture::TakeErrors(std::string_view part) {
    return std::erase_if(errors_, [&](const std::string& line) { return Contains(line, part); });
}

}  // namespace vesk::test
