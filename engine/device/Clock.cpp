/*
 * Two sources of time behind one interface. The system clock asks the machine on each call, while
 * the manual one keeps a single microsecond total that only setTime and advance change.
 */
#include "engine/device/Clock.h"

#include <ctime>
#include <sys/time.h>

namespace engine {

namespace {
LocalDate fromTm(const std::tm& t)
{
    LocalDate d;
    // struct tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    d.year = t.tm_year + 1900;
    d.month = t.tm_mon + 1;
    d.day = t.tm_mday;
    d.yearDay = t.tm_yday;
    d.weekDay = t.tm_wday;
    d.hour = t.tm_hour;
    d.minute = t.tm_min;
    d.second = t.tm_sec;
    return d;
}
} // namespace

TimeOfDay SystemClock::timeOfDay() const
{
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return {static_cast<long>(tv.tv_sec), static_cast<long>(tv.tv_usec)};
}

LocalDate SystemClock::localDate(long seconds) const
{
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm out{};
    localtime_r(&t, &out);
    return fromTm(out);
}

ManualClock::ManualClock(long seedSeconds, long seedMicroseconds)
{
    setTime(seedSeconds, seedMicroseconds);
}

void ManualClock::setTime(long seconds, long microseconds)
{
    m_microsTotal = static_cast<long long>(seconds) * 1000000LL + microseconds;
}

TimeOfDay ManualClock::timeOfDay() const
{
    long long s = m_microsTotal / 1000000LL;
    long long us = m_microsTotal % 1000000LL;
    // Division truncates towards zero, so a time before the epoch is normalised: -1 microsecond
    // becomes -1 s plus 999999.
    if (us < 0) {
        us += 1000000LL;
        --s;
    }
    return {static_cast<long>(s), static_cast<long>(us)};
}

LocalDate ManualClock::localDate(long seconds) const
{
    // The offset is added first and the sum read as UTC, which keeps the machine's time zone out.
    std::time_t t = static_cast<std::time_t>(seconds + m_utcOffset);
    std::tm out{};
    gmtime_r(&t, &out);
    return fromTm(out);
}

void ManualClock::advance(double seconds)
{
    // Rounds to the nearest microsecond, so 1/60 s adds 16667; zero and negative steps are
    // ignored.
    if (seconds > 0)
        m_microsTotal += static_cast<long long>(seconds * 1e6 + 0.5);
}

} // namespace engine
