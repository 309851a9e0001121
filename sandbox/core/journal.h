#pragma once

#include <string>
#include <string_view>

#include "sandbox/control/channel.h"
#include "sandbox/control/codes.h"

namespace vesk::sandbox {

/// Logs what became of a request, by name only. While a test steers, `entry` is kept for it too.
void Note(std::string_view name, Verdict verdict, const std::string& detail, ParameterTable entry);

/// The oldest entries that the test has not seen yet, few enough for one reply.
List TakeJournalPage();

}  // namespace vesk::sandbox
