#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace vesk {

/// Deeper than any document of ours; enough to keep copying, comparing and writing a tree off the end of the stack.
inline constexpr int kJsonDepthLimit = 64;

/// The text as JSON, or a discarded value (`is_discarded()`) if it is no JSON or nests more than `max_depth`
/// objects and arrays. Text from outside or from disk is read through this, never with a bare parse.
template <class Json = nlohmann::json>
Json ParseJson(std::string_view text, int max_depth = kJsonDepthLimit) {
    bool too_deep = false;
    Json json = Json::parse(
        text,
        [&](int depth, typename Json::parse_event_t event, Json&) {
            const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
            if (opens && depth >= max_depth) too_deep = true;
            return !too_deep;
        },
        /*allow_exceptions=*/false);
    if (too_deep) return Json(Json::value_t::discarded);
    return json;
}

}  // namespace vesk
