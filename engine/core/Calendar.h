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

// The device's local date. Daily rules read it here so tests can step the calendar.
class Calendar {
public:
    static Date Today();
    // Replaces the source of today's date; an empty function restores the system's local date.
    static void SetSource(std::function<Date()> source);
    static void SetFixed(Date date);
};

}  // namespace engine
