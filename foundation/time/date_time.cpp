/*
 * Holds a date and time as one span since the start of year 1, reads it from fields or ISO 8601
 * text and writes it by a pattern. SinceZero checks the fields for both the constructor, which
 * throws on bad ones, and Parse, which returns nothing. Parse walks the text with IsoScanner, and
 * a text with a zone goes on through Local to become local time. The getters work out the calendar
 * day and the clock from the span. Sums go through `operator+`, which holds them within years 1 to
 * 9999.
 */
#include "foundation/time/date_time.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>

#include "foundation/text/format.h"
#include "foundation/text/strings.h"

namespace vesk {
namespace {

using namespace std::chrono;

constexpr int kLastYear = 9999;
constexpr sys_days kZero = year{1} / January / 1;
// The last millisecond of the last year, counted from zero.
constexpr DateTime::Duration kRange = sys_days{year{kLastYear + 1} / January / 1} - kZero - 1ms;

bool Within(int value, int low, int high) {
    return low <= value && value <= high;
}

std::optional<DateTime::Duration> SinceZero(int y, int m, int d, int hour, int minute, int second) {
    if (!Within(y, 1, kLastYear) || !Within(m, 1, 12) || !Within(d, 1, 31)) return std::nullopt;
    if (!Within(hour, 0, 23) || !Within(minute, 0, 59) || !Within(second, 0, 59)) return std::nullopt;
    // The ranges are checked first because the calendar types store small numbers and might not
    // keep a large int intact. What remains for `ok()` is the length of the month, such as 30
    // February.
    const year_month_day date = year{y} / m / d;
    if (!date.ok()) return std::nullopt;
    return sys_days{date} - kZero + hours{hour} + minutes{minute} + seconds{second};
}

/// Takes the fields of an ISO 8601 text from its front. A missing field reads as -1, which no range admits.
struct IsoScanner {
    std::string_view rest;

    bool Take(char expected) {
        if (!rest.starts_with(expected)) return false;
        rest.remove_prefix(1);
        return true;
    }
    bool AtDigit() const { return !rest.empty() && Within(rest.front(), '0', '9'); }
    int Digits(int count) {
        int value = 0;
        for (; count > 0; --count, rest.remove_prefix(1)) {
            // The text stays at the character that stopped the read, and the -1 makes the later
            // range check fail.
            if (!AtDigit()) return -1;
            value = value * 10 + (rest.front() - '0');
        }
        return value;
    }
    int TwoDigitsAfter(char separator) { return Take(separator) ? Digits(2) : -1; }
    milliseconds Fraction() {
        int value = 0;
        if (!Take('.')) return 0ms;
        // The weight runs 100, 10, 1 and then 0, so digits past the third are consumed but add
        // nothing: `.5` gives 500 ms and `.1239` gives 123 ms.
        for (int weight = 100; AtDigit(); weight /= 10) value += weight * Digits(1);
        return milliseconds{value};
    }
    std::optional<minutes> ZoneOffset() {
        if (Take('Z')) return 0min;
        const bool west = Take('-');
        if (!west && !Take('+')) return std::nullopt;
        const int hour = Digits(2);
        // Takes `+05:30`, `+0530` and `+05` alike. A colon must be followed by two digits, or the
        // -1 fails the check below.
        const int minute = Take(':') || AtDigit() ? Digits(2) : 0;
        if (!Within(hour, 0, 23) || !Within(minute, 0, 59)) return std::nullopt;
        return (hours{hour} + minutes{minute}) * (west ? -1 : 1);
    }
};

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::optional<Duration> since_zero = SinceZero(year, month, day, hour, minute, second);
    if (!since_zero) throw std::out_of_range("no such date or time");
    since_zero_ = *since_zero;
}

DateTime DateTime::Local(sys_time<Duration> instant) {
    // Rounds down rather than towards zero, so half a second before 1970 belongs to second -1.
    const std::time_t unix_seconds = floor<seconds>(instant).time_since_epoch().count();
    std::tm fields{};
    // `localtime_r` need not read the zone setting by itself, so this does it first.
    tzset();
    localtime_r(&unix_seconds, &fields);
    // The offset is the one in force at that instant, daylight saving included. Adding it to the
    // full instant keeps the milliseconds that `fields` lacks.
    return DateTime() + (instant - kZero + seconds{fields.tm_gmtoff});
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    IsoScanner scanner{Trim(text)};
    // Reading goes on after a bad field; its -1 is caught by SinceZero, so one check covers them
    // all.
    const int year = scanner.Digits(4);
    const int month = scanner.TwoDigitsAfter('-');
    const int day = scanner.TwoDigitsAfter('-');
    // A date alone means midnight. Once a time begins, hour and minute are both required and only
    // the seconds may be left out.
    int hour = 0, minute = 0, second = 0;
    if (scanner.Take('T') || scanner.Take(' ')) {
        hour = scanner.Digits(2);
        minute = scanner.TwoDigitsAfter(':');
        if (scanner.Take(':')) second = scanner.Digits(2);
    }
    const std::optional<Duration> whole = SinceZero(year, month, day, hour, minute, second);
    if (!whole) return std::nullopt;
    const Duration reading = *whole + scanner.Fraction();
    // Without a zone the reading stands as written, with no conversion.
    if (scanner.rest.empty()) return DateTime() + reading;

    const std::optional<minutes> offset = scanner.ZoneOffset();
    if (!offset || !scanner.rest.empty()) return std::nullopt;
    // A clock east of UTC runs ahead, so the offset is subtracted: 00:30 at `+02:00` is 22:30 UTC
    // on the day before.
    return Local(kZero + reading - *offset);
}

year_month_day DateTime::CalendarDay() const {
    return kZero + floor<days>(since_zero_);
}

hh_mm_ss<DateTime::Duration> DateTime::TimeOfDay() const {
    return hh_mm_ss(since_zero_ % days{1});
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay().year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay().month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay().day()));
}

int DateTime::Hour() const {
    return static_cast<int>(TimeOfDay().hours().count());
}

int DateTime::Minute() const {
    return static_cast<int>(TimeOfDay().minutes().count());
}

int DateTime::Second() const {
    return static_cast<int>(TimeOfDay().seconds().count());
}

int DateTime::DayOfYear() const {
    // The time of day is rounded off, and the 1 makes the count start at one: 1 February is 31
    // days after 1 January and gives 32.
    return static_cast<int>(floor<days>(*this - DateTime(Year(), 1, 1)).count()) + 1;
}

weekday DateTime::DayOfWeek() const {
    return weekday(sys_days(CalendarDay()));
}

DateTime DateTime::Date() const {
    return DateTime() + floor<days>(since_zero_);
}

std::string DateTime::ToString(std::string_view pattern) const {
    // One pass over the pattern, the longest field first where two begin alike: a list writes the time of each row.
    const year_month_day date = CalendarDay();
    const hh_mm_ss time = TimeOfDay();
    struct Field {
        std::string_view letters;
        int value;
        size_t digits;  ///< at least
    };
    const int month = static_cast<int>(static_cast<unsigned>(date.month()));
    const int day = static_cast<int>(static_cast<unsigned>(date.day()));
    // The first match wins, so `MM` must stand before `M` and `dd` before `d`; otherwise July
    // under `MM` would come out as `77` instead of `07`.
    const Field fields[] = {{"yyyy", static_cast<int>(date.year()), 4},
                            {"MM", month, 2},
                            {"M", month, 1},
                            {"dd", day, 2},
                            {"d", day, 1},
                            {"HH", static_cast<int>(time.hours().count()), 2},
                            {"mm", static_cast<int>(time.minutes().count()), 2},
                            {"ss", static_cast<int>(time.seconds().count()), 2}};
    std::string text;
    text.reserve(pattern.size() + 4);
    while (!pattern.empty()) {
        const auto field =
            std::ranges::find_if(fields, [&](const Field& one) { return pattern.starts_with(one.letters); });
        // Whatever begins no field is copied, a lone `H` or `yy` included. There is no escape, so
        // each `M` or `d` in a pattern is read as a field.
        if (field == std::end(fields)) {
            text += pattern.front();
            pattern.remove_prefix(1);
            continue;
        }
        // The fields are never negative, and a year has at most four digits.
        char digits[4];
        size_t count = 0;
        // Digits are collected last first and written out in reverse. The test on `count` gives a
        // zero its one digit; year 33 under `yyyy` gets two zeros in front and reads `0033`.
        for (int rest = field->value; count == 0 || rest > 0; rest /= 10)
            digits[count++] = static_cast<char>('0' + rest % 10);
        text.append(field->digits > count ? field->digits - count : 0, '0');
        while (count > 0) text += digits[--count];
        pattern.remove_prefix(field->letters.size());
    }
    return text;
}

std::string DateTime::ToIso8601() const {
    const int64_t fraction = TimeOfDay().subseconds().count();
    // The `T` matches no field and passes through. Seven milliseconds add `.007`. No zone is
    // written, so Parse takes the result as it stands.
    return ToString("yyyy-MM-ddTHH:mm:ss") + (fraction == 0 ? "" : Format(".{0:D3}", fraction));
}

DateTime DateTime::operator+(Duration span) const {
    DateTime sum;
    // The span is clamped before the addition, not the sum after it, so even a huge span can't
    // overflow. Going back a day from the very start stays at the start.
    sum.since_zero_ = since_zero_ + std::clamp(span, -since_zero_, kRange - since_zero_);
    return sum;
}

}  // namespace vesk
