#pragma once

#include <functional>

#include "tests/support/client/fake_server.h"

namespace vesk::test {

/// Sends every code that has a handler on the line missing, mistyped and extreme values, for the sanitizers to judge.
/// It needs no list: the codes come from the handler tables, and the type that a handler wants under each key from
/// what it logs when it is given another. So the values also get past a handler's checks and into its arithmetic.
///
/// `after_each` runs after every message; it steps the engine and mends whatever the message has closed.
/// The result is the number of codes swept.
size_t SweepHandlers(const Line& line, FakeServer& server, const std::function<void()>& after_each);

}  // namespace vesk::test
