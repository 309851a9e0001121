#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The game's rich text knows one tag: <color=…>…</color>. Everything else in it is plain text.

namespace vesk {

struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    /// `#RRGGBB`, or `#RRGGBBAA` unless it is opaque.
    std::string ToString() const;
    bool operator==(const Color&) const = default;
};

/// A colour's name, `#RRGGBB` or `#RRGGBBAA`.
std::optional<Color> ParseColor(std::string_view text);

/// A stretch of one colour; without one it takes its label's.
struct TextRun {
    std::string text;
    std::optional<Color> color;
    bool operator==(const TextRun&) const = default;
};

std::vector<TextRun> ParseRichText(std::string_view rich);

/// Markup for a label: colours become font tags, and all else is escaped. What it shows is cut as `ShownText` cuts.
std::string RichTextToHtml(std::string_view rich);

/// What a reader sees, without the colours.
std::string RichTextToPlain(std::string_view rich);

/// How many characters a label shows of a text from outside: a long one (a toast, a chat line, an announcement), a
/// notice of a few lines over the whole screen (the top message), and a name or a title.
constexpr size_t kLongestShown = 2000;
constexpr size_t kLongestShownNotice = 80;
constexpr size_t kLongestShownName = 64;

/// `text` as a label can show it: cut after `limit` characters, never inside one, with "…" marking the cut, and with
/// each control character but the newline and the tab (a NUL would end the text early) shown as U+FFFD.
std::string ShownText(std::string_view text, size_t limit = kLongestShown);

/// Rich text that shows `plain` as it stands. Use it on whatever a player wrote before splicing it into rich text.
std::string Literal(std::string_view plain);

}  // namespace vesk
