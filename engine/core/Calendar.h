#pragma once

#include <functional>
#include <string>

namespace engine {

struct Date {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31

    int DayOfYear() const;  // 1..366
    // "yyyyMMdd"
    std::string ToCompactString() const;
    bool operator==(const Date&) const = default;
    bool operator<(const Date& o) const {
        return year != o.year ? year < o.year : (month != o.month ? month < o.month : day < o.day);
    }
    Date AddDays(int days) const;
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
};

// A local date with the time of day, to the second.
struct DateTime {
    Date date;
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..59

    DateTime AddDays(int days) const { return {date.AddDays(days), hour, minute, second}; }
    bool operator==(const DateTime&) const = default;
};

// The device's local date. Daily rules read it here so tests can step the calendar.
class Calendar {
public:
    static Date Today();
    // The local date and time; with a date source set (tests), midnight of that source's date.
    static DateTime Now();
    // Replaces the source of today's date; an empty function restores the system's local date.
    static void SetSource(std::function<Date()> source);
    static void SetFixed(Date date);
};

}  // namespace engine
