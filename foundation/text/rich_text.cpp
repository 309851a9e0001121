/*
 * Splits rich text into runs of one colour and turns these into label markup or plain text.
 * ParseRichText takes tags off the front of its view and keeps the open colours on a stack.
 * RichTextToHtml sends each run through AppendShown, which cuts and replaces control characters,
 * and then through AppendEscaped; one budget serves all the runs. Literal puts a joiner after each
 * bracket, which ParseRichText drops again.
 */
#include "foundation/text/rich_text.h"

#include <charconv>

#include <fmt/core.h>

#include "foundation/text/strings.h"

namespace vesk {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";
/// A bracket followed by a word joiner opens no tag. The joiner is dropped again when the text is shown.
constexpr std::string_view kLiteralBracket = "<\u2060";
// The closing bracket must be among this many bytes after the equals sign, so each try costs the
// same however long the rest of the text is.
constexpr size_t kLongestColor = 16;

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"aqua", "#00FFFF"},      {"black", "#000000"},    {"blue", "#0000FF"},    {"brown", "#A52A2A"},
    {"cyan", "#00FFFF"},      {"darkblue", "#0000A0"}, {"fuchsia", "#FF00FF"}, {"gray", "#808080"},
    {"green", "#008000"},     {"grey", "#808080"},     {"lime", "#00FF00"},    {"magenta", "#FF00FF"},
    {"lightblue", "#ADD8E6"}, {"maroon", "#800000"},   {"navy", "#000080"},    {"olive", "#808000"},
    {"orange", "#FFA500"},    {"purple", "#800080"},   {"red", "#FF0000"},     {"silver", "#C0C0C0"},
    {"teal", "#008080"},      {"white", "#FFFFFF"},    {"yellow", "#FFFF00"},
};

/// Takes an opening tag off the front of `rich`, if a valid one stands there.
std::optional<Color> TakeOpeningTag(std::string_view& rich) {
    if (!rich.starts_with(kOpen)) return std::nullopt;
    const size_t length = rich.substr(kOpen.size(), kLongestColor).find('>');
    if (length == rich.npos) return std::nullopt;
    // Quotes are dropped, so `<color="red">` reads like `<color=red>`. The view moves on only once
    // the colour is known; a tag with a bad colour is left in place and shows as text.
    const std::optional<Color> color = ParseColor(ReplaceAll(rich.substr(kOpen.size(), length), "\"", ""));
    if (color) rich.remove_prefix(kOpen.size() + length + 1);
    return color;
}

constexpr std::string_view kCutMark = "\u2026";
constexpr std::string_view kReplacement = "\uFFFD";

/// Appends what `ShownText` shows of `text` while `budget` characters remain, and takes them off it. True if it cut.
bool AppendShown(std::string& out, std::string_view text, size_t& budget) {
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Continuation bytes of UTF-8 (10xxxxxx) cost nothing. The budget is checked only where a
        // character starts, so a cut can't split one, and a text of exactly the limit gets no
        // mark.
        const bool starts_character = (byte & 0xC0) != 0x80;
        if (starts_character) {
            if (budget == 0) {
                out += kCutMark;
                return true;
            }
            --budget;
        }
        if (byte < 0x20 && byte != '\n' && byte != '\t') {
            out += kReplacement;
        } else {
            out += text[i];
        }
    }
    return false;
}

void AppendEscaped(std::string& html, std::string_view text) {
    for (const char c : text) {
        // HTML folds a space at the start, after another space or after a tag. Text brackets are
        // escaped, so a last `>` can only belong to a tag. Three spaces between letters become a
        // plain one, `&nbsp;` and a plain one.
        const bool collapses = html.empty() || html.back() == ' ' || html.back() == '>';
        if (c == '<') {
            html += "&lt;";
        } else if (c == '>') {
            html += "&gt;";
        } else if (c == '&') {
            html += "&amp;";
        } else if (c == '\n') {
            html += "<br>";
        } else if (c == ' ' && collapses) {
            html += "&nbsp;";
        } else {
            html += c;
        }
    }
}

}  // namespace

std::string Color::ToString() const {
    return fmt::format("#{:02X}{:02X}{:02X}", r, g, b) + (a == 255 ? "" : fmt::format("{:02X}", a));
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#')) {
        const std::string lower = ToLowerAscii(text);
        for (const auto& [name, value] : kNamedColors) {
            // The table's values all begin with `#`, so this call goes one level deep at most.
            if (name == lower) return ParseColor(value);
        }
        return std::nullopt;
    }
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if ((text.size() != 7 && text.size() != 9) || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    // Both forms end up with red in the top byte: `#FF8000` reads as 0xFF8000 and becomes
    // 0xFF8000FF, which is opaque.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    return Color{uint8_t(bits >> 24), uint8_t(bits >> 16), uint8_t(bits >> 8), uint8_t(bits)};
}

std::vector<TextRun> ParseRichText(std::string_view rich) {
    std::vector<TextRun> runs;
    // The bottom entry stands for the label's own colour. A closing tag pops only above it, so
    // `back()` is valid throughout, and a stray closing tag shows as text.
    std::vector<std::optional<Color>> open{std::nullopt};
    while (!rich.empty()) {
        if (const std::optional<Color> color = TakeOpeningTag(rich)) {
            open.push_back(color);
        } else if (open.size() > 1 && rich.starts_with(kClose)) {
            open.pop_back();
            rich.remove_prefix(kClose.size());
        } else {
            // A run begins only when a character arrives in another colour, so tags around nothing
            // leave no run and neighbours of one colour merge.
            if (runs.empty() || runs.back().color != open.back()) runs.push_back({"", open.back()});
            runs.back().text += rich.front();
            // The bracket itself is already in the run; this skips it together with its joiner.
            rich.remove_prefix(rich.starts_with(kLiteralBracket) ? kLiteralBracket.size() : 1);
        }
    }
    return runs;
}

std::string ShownText(std::string_view text, size_t limit) {
    std::string shown;
    AppendShown(shown, text, limit);
    return shown;
}

std::string RichTextToHtml(std::string_view rich) {
    std::string html;
    size_t budget = kLongestShown;
    for (const auto& [text, color] : ParseRichText(rich)) {
        // The label reads eight digits with the alpha first.
        if (color)
            html += fmt::format("<font color=\"#{:02x}{:02x}{:02x}{:02x}\">", color->a, color->r, color->g, color->b);
        std::string shown;
        const bool cut = AppendShown(shown, text, budget);
        AppendEscaped(html, shown);
        // Closed before the cut leaves the loop, so the markup stays balanced.
        if (color) html += "</font>";
        if (cut) break;
    }
    return html;
}

// Nothing is cut here, and control characters stay as they are.
std::string RichTextToPlain(std::string_view rich) {
    std::string plain;
    for (const TextRun& run : ParseRichText(rich)) plain += run.text;
    return plain;
}

// Text that already has a joiner after a bracket gets a second one, and ParseRichText removes just
// one, so it comes back unchanged.
std::string Literal(std::string_view plain) {
    return ReplaceAll(plain, "<", kLiteralBracket);
}

}  // namespace vesk
