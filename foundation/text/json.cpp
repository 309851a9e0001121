/*
 * Tracks bracket depth over the raw bytes, so ParseJson can refuse deep text before any tree is
 * built.
 */
#include "foundation/text/json.h"

namespace vesk {

bool NestsWithin(std::string_view text, int max_depth) {
    const char* at = text.data();
    const char* const end = at + text.size();
    int depth = 0;
    while (at != end) {
        switch (*at++) {
            // In `"a\"["` the backslash and the quote after it go together, so the bracket stays
            // inside the string.
            case '"':
                // To the closing quote, stepping over whatever a backslash escapes.
                while (at != end && *at != '"') at += *at == '\\' && end - at > 1 ? 2 : 1;
                if (at != end) ++at;
                break;
            case '[':
            case '{':
                if (++depth > max_depth) return false;
                break;
            case ']':
            case '}':
                --depth;
                break;
            default:
                break;
        }
    }
    return true;
}

}  // namespace vesk
