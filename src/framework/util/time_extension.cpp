/*
 * Turns milliseconds since 1970 into calendar fields and back, in UTC or in the device's zone.
 * Both public readers go through one helper that differs by kind, and the C library does the
 * calendar work.
 */
#include "framework/util/time_extension.h"

#include <cmath>
#include <ctime>

namespace Kelvarine::TimeExtension {
namespace {

constexpr int kFIRST_YEAR = 1900;  // of std::tm

DateTime ToDateTime(std::int64_t ms, DateTime::kKIND kind) {
    // Division rounds toward zero, so times before 1970 need a step down: -1 gives fraction 999
    // and second -1, which reads 23:59:59.999 on 31 December 1969.
    const std::int64_t fraction = (ms % 1000 + 1000) % 1000;
    const std::time_t seconds = ms / 1000 - (ms % 1000 < 0 ? 1 : 0);
    std::tm parts{};
    if (kind == DateTime::kKIND::Local) {
        tzset();  // the player may have moved to another zone since the last look
        localtime_r(&seconds, &parts);
    } else {
        gmtime_r(&seconds, &parts);
    }
    return {.year = parts.tm_year + kFIRST_YEAR,
            .month = parts.tm_mon + 1,
            .day = parts.tm_mday,
            .hour = parts.tm_hour,
            .minute = parts.tm_min,
            .second = parts.tm_sec,
            .millisecond = static_cast<double>(fraction),
            .kind = kind};
}

}  // namespace

std::int64_t ParseToEpoch(const DateTime& date) {
    // The -1 lets mktime decide whether daylight saving applies on that date. Fields out of range
    // carry over, so 32 January becomes 1 February.
    std::tm parts{.tm_sec = date.second,
                  .tm_min = date.minute,
                  .tm_hour = date.hour,
                  .tm_mday = date.day,
                  .tm_mon = date.month - 1,
                  .tm_year = date.year - kFIRST_YEAR,
                  .tm_isdst = -1};
    const std::int64_t seconds = date.kind == DateTime::kKIND::Local ? std::mktime(&parts) : timegm(&parts);
    return seconds * 1000 + std::llround(date.millisecond);
}

std::int64_t ParseToLocalEpoch(const DateTime& date) {
    // At nine hours ahead of UTC, 0 reads as 09:00, and that reading taken as UTC gives
    // 32,400,000.
    DateTime reading = ParseToLocalTime(ParseToEpoch(date));
    reading.kind = DateTime::kKIND::Utc;
    return ParseToEpoch(reading);
}

DateTime ParseToGMTTime(std::int64_t ms) {
    return ToDateTime(ms, DateTime::kKIND::Utc);
}

DateTime ParseToLocalTime(std::int64_t ms) {
    return ToDateTime(ms, DateTime::kKIND::Local);
}

}  // namespace Kelvarine::TimeExtension
