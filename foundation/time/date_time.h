#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vesk {

/// A reading of a wall clock in the Gregorian calendar, to the millisecond and without a zone. It lies in the years 1
/// to 9999, and arithmetic stops at those ends. The zero value is 0001-01-01 00:00:00.
class DateTime {
public:
    using Duration = std::chrono::milliseconds;

    constexpr DateTime() = default;
    /// Throws std::out_of_range if the calendar has no such moment.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// What the wall clock shows.
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }
    /// What a clock in the device's zone shows at `instant`, by the zone's rules for that date.
    static DateTime Local(std::chrono::sys_time<Duration> instant);
    /// ISO 8601: a date, then optionally `T` or a space and a time. One that names a zone is turned into local time.
    static std::optional<DateTime> Parse(std::string_view text);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// 1 January is day 1.
    int DayOfYear() const;
    std::chrono::weekday DayOfWeek() const;
    /// The midnight that starts this day.
    DateTime Date() const;

    /// `yyyy`, `MM`, `M`, `dd`, `d`, `HH`, `mm` and `ss` stand for the fields; all else is copied.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;
    std::string ToIso8601() const;

    DateTime operator+(Duration span) const;
    DateTime operator-(Duration span) const { return *this + -span; }
    DateTime& operator+=(Duration span) { return *this = *this + span; }
    Duration operator-(DateTime earlier) const { return since_zero_ - earlier.since_zero_; }
    auto operator<=>(const DateTime&) const = default;

private:
    std::chrono::year_month_day CalendarDay() const;
    std::chrono::hh_mm_ss<Duration> TimeOfDay() const;

    Duration since_zero_{};
};

}  // namespace vesk
