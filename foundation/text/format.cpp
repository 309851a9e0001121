/*
 * Fills placeholders such as `{0:N2}` with arguments written in the style after the colon.
 * `FormatList` scans the format and asks `FormatArgument::Text` for each piece, which chooses by
 * the type held; strings ignore the style. For most styled numbers `ToDecimal` gives the digits,
 * `ReadLayout` turns the style into a `Layout`, and `Write` joins the two. Hexadecimal and
 * unstyled numbers bypass that path.
 */
#include "foundation/text/format.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "foundation/text/parse.h"

namespace vesk {
namespace {

/// A number as decimal digits: 0.`digits` × 10^`point`. Rounding these, rather than the binary value, makes 2.675
/// round to 2.68 as a reader expects.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;

    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

    // Rounds half away from zero. For 2.675 to two decimals, digits 2675 with `point` 1 keep
    // three; the 5 that follows raises 267 to 268, which reads 2.68.
    void Round(int decimals) {
        const int keep = point + decimals;
        if (keep >= std::ssize(digits)) return;
        const bool up = DigitAt(keep) >= '5';
        digits.resize(std::max(keep, 0));
        if (!up) return;
        while (!digits.empty() && digits.back() == '9') digits.pop_back();
        // Nothing but nines, or nothing at all, was kept, so the carry makes a new leading digit:
        // 9.99 to one decimal becomes 10, and 0.006 to two becomes 0.01.
        if (digits.empty()) {
            digits = "1";
            ++point;
        } else {
            ++digits.back();
        }
    }
};

struct Layout {
    int integers = 1;
    int least_decimals = 0;
    int most_decimals = 0;
    bool grouped = false;
    bool percent = false;
};

Decimal ToDecimal(int64_t number) {
    // Drops the sign from the text instead of negating, which would overflow for the smallest
    // value.
    const std::string digits = std::to_string(number).substr(number < 0 ? 1 : 0);
    return {number < 0, digits, static_cast<int>(digits.size())};
}

Decimal ToDecimal(double number, int significant) {
    const std::string text = fmt::format("{:.{}e}", std::abs(number), significant - 1);
    const size_t exponent = text.find('e');
    // The exponent counts from after the first digit, `point` from before it, hence the one:
    // `5.000000e-02` gives `point` -1, that is 0.5 × 10^-1.
    return {number < 0, text[0] + text.substr(2, exponent - 2), *Parse<int>(text.substr(exponent + 1)) + 1};
}

Layout ReadLayout(std::string_view style) {
    const std::optional<uint8_t> count = Parse<uint8_t>(style.substr(1));
    const int decimals = count.value_or(2);
    switch (style.front() & ~0x20) {
        case 'N':
            return {1, decimals, decimals, true};
        case 'F':
            return {1, decimals, decimals};
        case 'P':
            return {1, decimals, decimals, true, true};
        case 'D':
            return {count.value_or(1)};
    }
    const std::string_view whole = style.substr(0, style.find('.'));
    const std::string_view fraction = style.substr(whole.size());
    const auto zeros = static_cast<int>(std::ranges::count(fraction, '0'));
    return {static_cast<int>(std::ranges::count(whole, '0')), zeros,
            zeros + static_cast<int>(std::ranges::count(fraction, '#')), Contains(whole, ","), Contains(style, "%")};
}

std::string Write(Decimal number, const Layout& layout) {
    // Before rounding, so that the decimals count in the percentage: 0.1234 with `P1` gives 12.3%.
    if (layout.percent) number.point += 2;
    number.Round(layout.most_decimals);
    // Judged after rounding, so that -0.004 with `F2` gives 0.00 without a minus sign.
    const bool zero = number.digits.find_first_not_of('0') == std::string::npos;

    std::string text = number.negative && !zero ? "-" : "";
    for (int left = std::max(zero ? 0 : number.point, layout.integers); left > 0; --left) {
        // Positions before the first digit read as 0, which pads 5 with `D3` to 005.
        text += number.DigitAt(number.point - left);
        if (layout.grouped && left > 1 && left % 3 == 1) text += ',';
    }
    int decimals = layout.most_decimals;
    while (decimals > layout.least_decimals && number.DigitAt(number.point + decimals - 1) == '0') --decimals;
    if (decimals > 0) text += '.';
    for (int i = 0; i < decimals; ++i) text += number.DigitAt(number.point + i);
    return layout.percent ? text + '%' : text;
}

std::string WriteInteger(int64_t number, std::string_view style) {
    if (style.empty()) return std::to_string(number);
    const int width = Parse<uint8_t>(style.substr(1)).value_or(1);
    if (style.front() == 'X') return fmt::format("{:0{}X}", number, width);
    if (style.front() == 'x') return fmt::format("{:0{}x}", number, width);
    return Write(ToDecimal(number), ReadLayout(style));
}

std::string WriteReal(double number, int significant, std::string_view style) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    // Zero is written separately, so that negative zero shows no sign.
    if (style.empty()) return number == 0 ? "0" : fmt::format("{:.{}G}", number, significant);
    return Write(ToDecimal(number, significant), ReadLayout(style));
}

}  // namespace

std::string FormatArgument::Text(std::string_view style) const {
    if (const auto* number = std::get_if<int64_t>(&value_)) return WriteInteger(*number, style);
    // Seven digits hide the noise of widening a float to double: 0.1f shows as 0.1.
    if (const auto* number = std::get_if<float>(&value_)) return WriteReal(*number, 7, style);
    if (const auto* number = std::get_if<double>(&value_)) return WriteReal(*number, 15, style);
    return std::get<std::string>(value_);
}

std::string FormatList(FormatString format, std::initializer_list<FormatArgument> arguments) {
    const std::string_view whole = format.Text();
    std::string text;
    text.reserve(whole.size() + 8 * arguments.size());
    for (std::string_view rest = whole; !rest.empty();) {
        // What lies before the next brace is copied as it stands.
        const size_t brace = rest.find_first_of("{}");
        text += rest.substr(0, brace);
        if (brace == rest.npos) break;
        rest.remove_prefix(brace);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            // Drops one of the two braces; the other is copied at the end of the loop.
            rest.remove_prefix(1);
        } else if (const size_t close = rest.starts_with('{') ? rest.find('}') : rest.npos; close != rest.npos) {
            const std::string_view inside = rest.substr(1, close - 1);
            const size_t colon = inside.find(':');
            const std::string_view number = inside.substr(0, colon);
            const auto index = number.size() == 1 && number[0] >= '0' && number[0] <= '9'
                                   ? std::optional<size_t>(number[0] - '0')
                                   : Parse<size_t>(number);
            // A placeholder without a matching argument stays in the text: `{5}` with one argument
            // comes out as `{5}`.
            if (index && *index < arguments.size()) {
                text += arguments.begin()[*index].Text(colon == inside.npos ? "" : inside.substr(colon + 1));
                rest.remove_prefix(close + 1);
                continue;
            }
        }
        text += rest.front();
        rest.remove_prefix(1);
    }
    return text;
}

}  // namespace vesk
