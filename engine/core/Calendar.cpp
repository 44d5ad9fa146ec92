/*
 * Tells the local date and time, from the system clock or from a date source installed in the
 * current world, and does calendar arithmetic on plain dates. The source is asked on each call, so
 * a stepped date shows at once.
 */
#include "engine/core/Calendar.h"
#include "engine/core/World.h"

#include <cstdio>
#include <ctime>

namespace engine {
namespace {
struct DateSource {
    std::function<Date()> source;
};
std::function<Date()>& Source() { return World::Current().GetState<DateSource>().source; }
DateTime SystemNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0.
    return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}, local.tm_hour, local.tm_min, local.tm_sec};
}
}  // namespace

bool Date::IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int Date::DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // An impossible month gets 30 days instead of an index outside the table.
    if (m < 1 || m > 12) return 30;
    return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

int Date::DayOfYear() const {
    // For 1 March 2024: 1 + 31 + 29 = 61.
    int n = day;
    for (int m = 1; m < month; ++m) n += DaysInMonth(year, m);
    return n;
}

std::string Date::ToCompactString() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", year, month, day);
    return buf;
}

// Walks one day at a time, so the cost grows with the count; a negative count goes back.
Date Date::AddDays(int days) const {
    Date d = *this;
    while (days > 0) {
        if (++d.day > DaysInMonth(d.year, d.month)) {
            d.day = 1;
            if (++d.month > 12) {
                d.month = 1;
                ++d.year;
            }
        }
        --days;
    }
    while (days < 0) {
        if (--d.day < 1) {
            if (--d.month < 1) {
                d.month = 12;
                --d.year;
            }
            // Needs the month already moved back: from 1 March 2024 the day becomes 29, February's
            // length.
            d.day = DaysInMonth(d.year, d.month);
        }
        ++days;
    }
    return d;
}

Date Calendar::Today() { return Source() ? Source()() : SystemNow().date; }
DateTime Calendar::Now() { return Source() ? DateTime{Source()(), 0, 0, 0} : SystemNow(); }
void Calendar::SetSource(std::function<Date()> source) { Source() = std::move(source); }
void Calendar::SetFixed(Date date) {
    Source() = [date] { return date; };
}

}  // namespace engine
