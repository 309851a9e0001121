#pragma once

#include <string>

// What a line of chat may be, in any channel, public or private.

namespace vesk::sandbox {

/// In characters, whatever their script.
inline constexpr size_t kLongestChatLine = 200;

/// Refuses a line that is empty or longer than `kLongestChatLine`.
void RequireChatLine(const std::string& text);

}  // namespace vesk::sandbox
