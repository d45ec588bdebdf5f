/*
 * Gives local time from one of two sources: the system clock, or a fixed moment plus the seconds
 * passed to advance(). The optional fixed_ picks the source, and elapsed_ grows only while it is
 * set. parse() turns text into a moment that startAt() can take.
 */
#include "platform/base/LocalClock.h"

#include <cmath>
#include <cstdio>

namespace engine {

LocalClock& LocalClock::shared()
{
    static LocalClock clock;
    return clock;
}

std::tm LocalClock::now() const
{
    // Only whole seconds count: 59.9 elapsed still adds 59.
    const std::time_t moment =
        fixed_ ? *fixed_ + static_cast<std::time_t>(std::floor(elapsed_)) : std::time(nullptr);
    std::tm local{};
    localtime_r(&moment, &local);
    return local;
}

void LocalClock::startAt(std::time_t moment)
{
    fixed_ = moment;
    elapsed_ = 0;
}

void LocalClock::followSystem()
{
    fixed_.reset();
}

void LocalClock::advance(double seconds)
{
    if (fixed_) {
        elapsed_ += seconds;
    }
}

std::optional<std::time_t> LocalClock::parse(const std::string& text)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    char tail = 0;
    // Five fields must match and no sixth: a character after the minutes fills tail, makes the
    // count 6 and fails the text.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d%c", &year, &month, &day, &hour, &minute, &tail) != 5) {
        return std::nullopt;
    }
    // Years from 1 on: "%4d" also reads "0000" and "-999", which no calendar of the game has.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59) {
        return std::nullopt;
    }
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    // A negative value lets mktime work out whether daylight saving applies at that time.
    local.tm_isdst = -1;
    const std::time_t moment = std::mktime(&local);
    // mktime normalises 31 February into March: such a text is not a moment.
    if (moment == -1 || local.tm_mday != day || local.tm_mon != month - 1) {
        return std::nullopt;
    }
    return moment;
}

} // namespace engine
