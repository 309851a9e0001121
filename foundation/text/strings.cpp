/*
 * Helpers for UTF-8 text that work on bytes and consult no locale. TakeCharacter decodes one
 * character and AppendCharacter encodes one; the four conversions loop over them. Trim and Split
 * return views into the caller's text, which must outlive them, while the other helpers that
 * return text build new strings.
 */
#include "foundation/text/strings.h"

#include <fmt/core.h>

namespace vesk {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Strings rather than single chars, as the last two take two and three bytes.
constexpr std::string_view kSpaces[] = {" ", "\t", "\n", "\r", "\v", "\f", "\u00A0", "\u3000"};

// Leaves out 0xD800 to 0xDFFF, the surrogates, which mean something only in UTF-16 pairs.
bool IsScalar(char32_t code) {
    return code < 0xD800 || (code > 0xDFFF && code <= 0x10FFFF);
}

/// Takes one character off the front of `text`.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // These bytes can't begin a character: continuation bytes, the leads 0xC0 and 0xC1 of overlong
    // forms, and leads beyond 0x10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return kReplacement;

    const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // The mask keeps the lead's payload bits. For E2 80 A6 it leaves 2, and two steps of six bits
    // give 0x2026.
    char32_t code = lead & (0x3F >> more);
    for (int i = 0; i < more; ++i) {
        // The byte that doesn't fit stays in `text` and is read afresh: E2 41 gives U+FFFD and
        // then `A`.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms: E0 80 80 decodes to 0, below the 0x800 that three bytes must reach.
    return code >= kSmallest[more] && IsScalar(code) ? code : kReplacement;
}

void AppendCharacter(std::string& text, char32_t code) {
    if (!IsScalar(code)) code = kReplacement;
    const int more = code >= 0x10000 ? 3 : code >= 0x800 ? 2 : code >= 0x80 ? 1 : 0;
    constexpr unsigned kLeads[] = {0, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(kLeads[more] | code >> 6 * more);
    for (int i = more - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

}  // namespace

std::string_view Trim(std::string_view text) {
    // One pass tries each kind of space once, in table order, so mixed spaces can need several.
    // The loop ends when a pass removes nothing.
    for (size_t before = text.npos; text.size() != before;) {
        before = text.size();
        for (std::string_view space : kSpaces) {
            if (text.starts_with(space)) text.remove_prefix(space.size());
            if (text.ends_with(space)) text.remove_suffix(space.size());
        }
    }
    return text;
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    // An empty separator would match at 0 without end, so it gives the whole text as one piece.
    // Empty text gives one empty piece.
    for (size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string joined;
    for (const std::string& piece : pieces) {
        // Comparing addresses finds the first piece even when it is empty.
        if (&piece != pieces.data()) joined += separator;
        joined += piece;
    }
    return joined;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    replaced.reserve(text.size());
    // The search goes on after the match and never looks at what was put in, so `to` may contain
    // `from`.
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string result;
    while (!text.empty()) result += TakeCharacter(text);
    return result;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string result;
    while (!text.empty()) {
        const char32_t code = TakeCharacter(text);
        if (code < 0x10000) {
            result += static_cast<char16_t>(code);
        } else {
            // U+1F600 gives 0xD83D and 0xDE00. The low half needs no subtraction, because the low
            // ten bits of 0x10000 are zero.
            result += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            result += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        }
    }
    return result;
}

std::string ToUtf8(std::u32string_view text) {
    std::string result;
    for (char32_t code : text) AppendCharacter(result, code);
    return result;
}

std::string ToUtf8(std::u16string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        // A half without its partner falls through, and AppendCharacter turns it into U+FFFD.
        if ((code & 0xFC00) == 0xD800 && i + 1 < text.size() && (text[i + 1] & 0xFC00) == 0xDC00) {
            code = 0x10000 + ((code & 0x3FF) << 10 | (text[++i] & 0x3FF));
        }
        AppendCharacter(result, code);
    }
    return result;
}

// A character above U+FFFF counts as two.
size_t TextLength(std::string_view text) {
    return ToUtf16(text).size();
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || Contains("-._~", {&c, 1});
        // Works byte by byte, so `é` becomes `%C3%A9`. The cast keeps bytes above 0x7F from being
        // formatted as negative numbers.
        encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

}  // namespace vesk
