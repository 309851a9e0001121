#pragma once

#include <source_location>

namespace vesk::sandbox {

/// Each feature's file has one, at namespace scope. `set_up` adds its handlers, hooks and timers; it runs at start,
/// when the tables and the characters are loaded, in the order of the files' names.
struct Feature {
    explicit Feature(void (*set_up)(), std::source_location where = std::source_location::current());
};

void SetUpFeatures();

}  // namespace vesk::sandbox
