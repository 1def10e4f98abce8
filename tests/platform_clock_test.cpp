/*
 * Checks the date and clock helpers. FormatDate turns a day count into text by a pattern, and text
 * in double quotes is copied as written. LocalDateTime's fraction has to match the time of day
 * that LocalTimeOfDay reports. SteadyMilliseconds must not go down between two calls.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/clock.h"

using platform::FormatDate;

TEST(FormatDate, FormatsFieldsAndQuotedText) {
    // Day 0 is 1899-12-30, so day 60 is 28 February 1900 and day -1 is the day before day 0.
    constexpr double kDec12_2026 = 46368;  // days since 1899-12-30
    struct Case {
        const char* pattern;
        double dateTime;
        const char* text;
    } cases[] = {
        {"yy\"年\"m \"月\" d \"日\"", kDec12_2026, "26年12 月 12 日"},
        {"yyyy/mm/dd", kDec12_2026 + 0.99, "2026/12/12"},  // the time of day is ignored
        {"yyyy/mm/dd", 46023, "2026/01/01"},
        {"yy m d", 46023, "26 1 1"},
        {"YYYY-M-D", 0, "1899-12-30"},
        {"yyyy-mm-dd", 60, "1900-02-28"},  // no 29 February 1900
        {"yyyy-mm-dd", -1, "1899-12-29"},
        {"\"yy mm\" yy", 36526, "yy mm 00"},  // 2000-01-01
        {"d\"unclosed", 36526, "1unclosed"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatDate(c.pattern, c.dateTime), c.text) << c.pattern;
}

TEST(LocalDateTime, FractionIsTheTimeOfDay) {
    const platform::TimeOfDay t = platform::LocalTimeOfDay();
    const double now = platform::LocalDateTime();
    EXPECT_GT(now, 45000);  // after 2023
    const double seconds = (now - std::floor(now)) * 86400;
    const double expected = (t.hour * 60 + t.minute) * 60 + t.second + t.millisecond / 1000.0;
    // std::remainder folds the difference into ±43200 seconds, so two readings taken on either
    // side of midnight still differ by about zero. The two seconds of slack cover the time between
    // the two calls.
    EXPECT_NEAR(std::remainder(seconds - expected, 86400), 0, 2);
}

TEST(SteadyMilliseconds, NeverGoesBack) {
    const double first = platform::SteadyMilliseconds();
    EXPECT_GE(platform::SteadyMilliseconds(), first);
}
