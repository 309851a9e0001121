#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace vesk {

/// Deeper than any document of ours; enough to keep copying, comparing and writing a tree off the end of the stack.
inline constexpr int kJsonDepthLimit = 64;

/// Whether the text, read as JSON, nests no more than `max_depth` objects and arrays. One pass over the text; brackets
/// within strings don't count. For a text that is no JSON the answer means nothing, as the parse refuses it anyway.
bool NestsWithin(std::string_view text, int max_depth);

/// The text as JSON, or a discarded value (`is_discarded()`) if it is no JSON or nests more than `max_depth`
/// objects and arrays. Text from outside or from disk is read through this, never with a bare parse. Its time is
/// proportional to the text's length.
template <class Json = nlohmann::json>
Json ParseJson(std::string_view text, int max_depth = kJsonDepthLimit) {
    // Before the parse rather than through its callback: with a callback the parser looks through the whole of a
    // container each time one of its members closes.
    if (!NestsWithin(text, max_depth)) return Json(Json::value_t::discarded);
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

}  // namespace vesk
