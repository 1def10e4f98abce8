/*
 * Reads the local clock and turns dates into the game's day numbers and into text. ReadLocalNow
 * gives calendar fields and milliseconds to both LocalTimeOfDay and LocalDateTime. LocalDateTime
 * counts whole days from kEpoch and adds the fraction of the day. FormatDate turns such a number
 * back into a date and walks a pattern: it copies quoted text, expands runs of y, m and d through
 * RunLength and FormatField, and passes other characters through.
 */
#include "platform/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

namespace platform {

namespace chr = std::chrono;

namespace {

// Day 0 of the game's date numbers.
constexpr chr::sys_days kEpoch = chr::year{1899} / 12 / 30;

struct LocalNow {
    std::tm fields;
    int millisecond;
};

LocalNow ReadLocalNow() {
    const auto now = chr::system_clock::now();
    const std::time_t seconds = chr::system_clock::to_time_t(now);
    LocalNow local{};
    localtime_r(&seconds, &local.fields);
    const auto sinceEpoch = now.time_since_epoch();
    local.millisecond =
        static_cast<int>(chr::duration_cast<chr::milliseconds>(sinceEpoch).count() % 1000);
    return local;
}

std::string TwoDigits(int n) {
    // Keeps only the last two digits: 7 gives "07" and 2024 gives "24".
    return std::string{static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

// Consumes a run of the letter at pattern[i] (either case) and returns its length.
size_t RunLength(const std::string& pattern, size_t i) {
    // OR-ing with 0x20 lowercases ASCII letters, so "yY" counts as one run of two.
    const char lower = static_cast<char>(pattern[i] | 0x20);
    size_t n = 0;
    while (i + n < pattern.size() && static_cast<char>(pattern[i + n] | 0x20) == lower) ++n;
    return n;
}

std::string FormatField(char letter, size_t run, const chr::year_month_day& date) {
    const int y = static_cast<int>(date.year());
    const int m = static_cast<int>(static_cast<unsigned>(date.month()));
    const int d = static_cast<int>(static_cast<unsigned>(date.day()));
    switch (letter) {
        case 'y':
            // A run of three or more prints the full year, so "yyy" prints like "yyyy"; a run of
            // one or two prints the last two digits.
            return run >= 3 ? std::to_string(y) : TwoDigits(y % 100);
        case 'm':
            return run >= 2 ? TwoDigits(m) : std::to_string(m);
        default:
            // Reached for 'd', the only other letter FormatDate passes in.
            return run >= 2 ? TwoDigits(d) : std::to_string(d);
    }
}

}  // namespace

TimeOfDay LocalTimeOfDay() {
    const LocalNow now = ReadLocalNow();
    return {now.fields.tm_hour, now.fields.tm_min, now.fields.tm_sec, now.millisecond};
}

double LocalDateTime() {
    const LocalNow now = ReadLocalNow();
    const chr::sys_days today = chr::year{now.fields.tm_year + 1900} /
                                static_cast<unsigned>(now.fields.tm_mon + 1) /
                                static_cast<unsigned>(now.fields.tm_mday);
    const double seconds = (now.fields.tm_hour * 60.0 + now.fields.tm_min) * 60.0 +
                           now.fields.tm_sec + now.millisecond / 1000.0;
    // For example, 1900-01-01 at 18:00 gives 2 + 0.75 = 2.75.
    return static_cast<double>((today - kEpoch).count()) + seconds / 86400.0;
}

std::string FormatDate(const std::string& pattern, double dateTime) {
    // The day count is floored rather than truncated, so a negative count with a fraction still
    // lands on the earlier date.
    const chr::year_month_day date{kEpoch + chr::days{static_cast<long>(std::floor(dateTime))}};
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == '"') {
            const size_t close = pattern.find('"', i + 1);
            // An unclosed quote takes the rest of the pattern as literal text; i then passes the
            // end and the loop stops.
            const size_t end = close == std::string::npos ? pattern.size() : close;
            out.append(pattern, i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        const char letter = static_cast<char>(c | 0x20);
        if (letter == 'y' || letter == 'm' || letter == 'd') {
            const size_t run = RunLength(pattern, i);
            out += FormatField(letter, run, date);
            i += run;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

double SteadyMilliseconds() {
    const auto now = chr::steady_clock::now().time_since_epoch();
    return chr::duration<double, std::milli>(now).count();
}

void SleepMilliseconds(int milliseconds) {
    std::this_thread::sleep_for(chr::milliseconds(milliseconds));
}

}  // namespace platform
