#pragma once

#include <cstdint>

namespace Kelvarine {

/// What a calendar and a clock show, in UTC or in the device's time zone.
struct DateTime {
    enum class kKIND { Utc, Local };

    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    double millisecond = 0;
    kKIND kind = kKIND::Utc;

    bool IsSameDay(const DateTime& other) const {
        return year == other.year && month == other.month && day == other.day;
    }
};

/// Dates travel as milliseconds since 1970-01-01 00:00:00 UTC, with 0 for no date.
namespace TimeExtension {

std::int64_t ParseToEpoch(const DateTime& date);

/// As if the local clock's reading were UTC: the zone's offset stays in the number.
std::int64_t ParseToLocalEpoch(const DateTime& date);

DateTime ParseToGMTTime(std::int64_t ms);
DateTime ParseToLocalTime(std::int64_t ms);

}  // namespace TimeExtension

}  // namespace Kelvarine
