#pragma once

namespace engine {

/// Time of day as seconds since the epoch plus microseconds (like gettimeofday).
struct TimeOfDay {
    long seconds = 0;
    long microseconds = 0;
};

/// A broken-down date (like struct tm, with the month 1..12 and the full year).
struct LocalDate {
    int year = 1970;
    int month = 1;   ///< 1..12
    int day = 1;     ///< 1..31
    int yearDay = 0; ///< 0..365
    int weekDay = 4; ///< 0 = Sunday
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// Where time of day and dates come from.
class Clock {
public:
    virtual ~Clock() = default;
    virtual TimeOfDay timeOfDay() const = 0;
    /// The local date of a time in seconds since the epoch.
    virtual LocalDate localDate(long seconds) const = 0;
    /// Moves an injected clock on by the frame time; a real clock ignores it.
    virtual void advance(double) {}
};

/// The machine's clock and time zone.
class SystemClock : public Clock {
public:
    TimeOfDay timeOfDay() const override;
    LocalDate localDate(long seconds) const override;
};

/// A clock that moves only when told (by the frame loop, a test or a tool); dates are
/// taken in UTC plus a settable offset so that runs repeat on every machine.
class ManualClock : public Clock {
public:
    explicit ManualClock(long seedSeconds = 0, long seedMicroseconds = 0);

    TimeOfDay timeOfDay() const override;
    LocalDate localDate(long seconds) const override;
    void advance(double seconds) override;

    void setTime(long seconds, long microseconds);
    void setUtcOffsetSeconds(long offset) { m_utcOffset = offset; }

private:
    long long m_microsTotal = 0;
    long m_utcOffset = 0;
};

} // namespace engine
