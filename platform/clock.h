#pragma once
#include <string>

namespace platform {

struct TimeOfDay {
    int hour, minute, second, millisecond;
};
TimeOfDay LocalTimeOfDay();

// The local date and time as days since 1899-12-30: the whole part is the date, the fraction the
// time of day.
double LocalDateTime();

// Formats the date part of a day count with a pattern such as yy"年"m "月" d "日": yy, yyyy, m, mm,
// d, dd, and quoted literal text.
std::string FormatDate(const std::string& pattern, double dateTime);

// Milliseconds from a steady clock, for the frame timer and measurements only.
double SteadyMilliseconds();

// Gives the processor away for about that long: a headless run kept in real time idles here.
void SleepMilliseconds(int milliseconds);

}  // namespace platform
