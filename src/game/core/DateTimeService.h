#pragma once

#include <chrono>
#include <cstdint>

class Device;
class SharedData;
class SignalBus;

/// The game's calendar clock: the device's local time, shifted by the hours set on the cheats screen.
/// A time stamp counts whole seconds from 1970-01-01 00:00 on that clock, so it knows no time zone.
class DateTimeService {
public:
    static constexpr std::int64_t SecondsInDay = 86'400;
    /// The end of the year 9999.
    static constexpr std::int64_t LastTimeStamp = 253'402'300'799;

    DateTimeService(const Device& device, const SharedData& sharedData, SignalBus& signalBus);

    void Init();
    void Dispose() { _isInitialized = false; }

    std::chrono::local_seconds GetCurrentDateTime() const;
    /// 0 unless initialised.
    std::int64_t GetTimeStamp() const;
    /// The seconds since a stamp; 0 unless initialised.
    std::int64_t GetTimeFromInSeconds(std::int64_t fromTimeStamp) const;
    /// Brings a stamp that lies ahead, where a clock set back since has left it, to now, so that a wait timed from it
    /// lasts no longer than its length. Whether it moved it; never unless initialised.
    bool BringBackToNow(std::int64_t& timeStamp) const;

    /// The date of a stamp. Subtract two for the days between, or make a `year_month_day` of it.
    static std::chrono::local_days DateOf(std::int64_t timeStamp);
    std::chrono::local_days Today() const;
    /// Whether a daily allowance last taken at that stamp is renewed: the stamp lies on an earlier date, or at 0 or
    /// before, which is long ago; and it was not taken today before the clock was set back (`latestTimeStamp`, the
    /// latest time it was taken where its stamp was brought back). Never before `Init`.
    bool IsNewDaySince(std::int64_t timeStamp, std::int64_t latestTimeStamp) const;
    /// Stamps a daily allowance as taken now. A stamp on a later date, which a clock set back has left there, stays:
    /// that date's allowance is taken, and is not given again when the clock comes back to it. 0 unless initialised.
    void StampDailyAllowance(std::int64_t& timeStamp) const;

    /// Whether that many extra hours leave the clock within the years 1970 to 9999.
    static bool CanShift(std::int64_t deviceTime, int extraHours);
    /// The stamp of a device time with the extra hours added; for use before `Init`.
    static std::int64_t ShiftedTime(std::int64_t deviceTime, int extraHours);

private:
    const Device& _device;
    const SharedData& _sharedData;
    SignalBus& _signalBus;
    bool _isInitialized = false;
};
