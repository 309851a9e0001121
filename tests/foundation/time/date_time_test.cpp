#include "foundation/time/date_time.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "foundation/time/wall_clock.h"

namespace vesk {
namespace {

using namespace std::chrono_literals;

TEST(DateTime, KnowsTheCalendar) {
    const DateTime leap_day = DateTime(2024, 2, 28, 23, 59, 59) + 1s;
    EXPECT_EQ(leap_day.ToString("yyyy年MM月dd日HH:mm:ss"), "2024年02月29日00:00:00");
    EXPECT_EQ(leap_day.ToString("yyyy/M/d"), "2024/2/29");
    EXPECT_EQ(leap_day.DayOfYear(), 60);
    EXPECT_EQ(leap_day.DayOfWeek(), std::chrono::Thursday);
    EXPECT_EQ((leap_day + 23h).Date(), leap_day);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTime, WritesItsFieldsWherePatternsNameThem) {
    const DateTime morning(2024, 3, 5, 7, 8, 9), early(5, 11, 12, 23, 0, 0);
    const struct {
        DateTime at;
        const char* pattern;
        const char* text;
    } cases[] = {
        {morning, "yyyyMMddHHmmss", "20240305070809"},
        {morning, "MM-dd HH:mm", "03-05 07:08"},
        {morning, "M月d日", "3月5日"},
        {morning, "yyyy-MM-ddTHH:mm:ss", "2024-03-05T07:08:09"},
        {early, "yyyy/M/d HH", "0005/11/12 23"},
        {early, "上午", "上午"},
        {early, "", ""},
    };
    for (const auto& [at, pattern, text] : cases) EXPECT_EQ(at.ToString(pattern), text) << pattern;
}

TEST(DateTime, ArithmeticStopsAtTheEnds) {
    EXPECT_EQ((DateTime() - 1s).ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ((DateTime(2000, 1, 1) + DateTime::Duration::max()).ToIso8601(), "9999-12-31T23:59:59.999");
}

TEST(DateTime, ParsesIso8601IntoLocalTime) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    const std::pair<const char*, const char*> cases[] = {
        {"2021-03-05", "2021-03-05T00:00:00"},
        {"2021-03-05 20:01", "2021-03-05T20:01:00"},
        {"2021-03-05T20:01:02.1234567", "2021-03-05T20:01:02.123"},
        {"2021-01-05T20:00:00Z", "2021-01-05T21:00:00"},
        {"2021-07-05T20:00:00+08:00", "2021-07-05T14:00:00"},
        {"2021-07-05T23:00:00-0130", "2021-07-06T02:30:00"},
    };
    for (const auto& [text, local] : cases) EXPECT_EQ(DateTime::Parse(text).value_or(DateTime()).ToIso8601(), local);
    for (const char* bad :
         {"", "2021-13-01", "0000-01-01", "2021-1-1", "2021-01-01T24:00", "2021-01-01T10:00+", "2021-01-01x"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
    unsetenv("TZ");
}

TEST(WallClock, AnInjectedClockEndsWithItsScope) {
    const ScopedWallClock outer(DateTime(2020, 1, 1, 12));
    {
        const ScopedWallClock inner(DateTime(1999, 1, 1));
        EXPECT_EQ(DateTime::Now().Year(), 1999);
    }
    EXPECT_EQ(DateTime::Today(), DateTime(2020, 1, 1));
}

}  // namespace
}  // namespace vesk
