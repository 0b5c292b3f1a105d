/*
 * Works out stamps and dates from the device's local time plus the cheat hours, read afresh at
 * each call. Before `Init` and after `Dispose` the stamp is 0 and the day checks answer false,
 * while `GetCurrentDateTime` and `Today` go on telling the time. Callers own the stamps, which two
 * of the methods rewrite in place.
 */
#include "game/core/DateTimeService.h"

#include "engine/base/SignalBus.h"
#include "engine/platform/Device.h"
#include "game/core/SharedData.h"
#include "game/signals/FlowSignals.h"

using namespace std::chrono;

DateTimeService::DateTimeService(const Device& device, const SharedData& sharedData, SignalBus& signalBus)
    : _device(device), _sharedData(sharedData), _signalBus(signalBus) {}

void DateTimeService::Init() {
    _signalBus.Fire<TimeReceivedSignal>();
    _isInitialized = true;
}

local_seconds DateTimeService::GetCurrentDateTime() const {
    return local_seconds(seconds(ShiftedTime(_device.LocalTime(), _sharedData.SaveData.cheatAdditionalHours)));
}

std::int64_t DateTimeService::GetTimeStamp() const {
    return _isInitialized ? GetCurrentDateTime().time_since_epoch().count() : 0;
}

std::int64_t DateTimeService::GetTimeFromInSeconds(std::int64_t fromTimeStamp) const {
    // Negative for a stamp that lies ahead, so `BringBackToNow` has to come first where that
    // matters.
    return _isInitialized ? GetTimeStamp() - fromTimeStamp : 0;
}

bool DateTimeService::BringBackToNow(std::int64_t& timeStamp) const {
    if (!_isInitialized || timeStamp <= GetTimeStamp())
        return false;
    timeStamp = GetTimeStamp();
    return true;
}

local_days DateTimeService::DateOf(std::int64_t timeStamp) {
    // Rounds down, not towards zero: -1 falls on 1969-12-31.
    return floor<days>(local_seconds(seconds(timeStamp)));
}

local_days DateTimeService::Today() const {
    return floor<days>(GetCurrentDateTime());
}

bool DateTimeService::IsNewDaySince(std::int64_t timeStamp, std::int64_t latestTimeStamp) const {
    // The latest stamp blocks only on today's very date; one on a later date does not.
    return _isInitialized && (timeStamp <= 0 || DateOf(timeStamp) < Today()) &&
           (latestTimeStamp <= 0 || DateOf(latestTimeStamp) != Today());
}

void DateTimeService::StampDailyAllowance(std::int64_t& timeStamp) const {
    if (!_isInitialized || DateOf(timeStamp) <= Today())
        timeStamp = GetTimeStamp();
}

bool DateTimeService::CanShift(std::int64_t deviceTime, int extraHours) {
    const seconds shifted = seconds(deviceTime) + hours(extraHours);
    return shifted >= seconds(0) && shifted <= seconds(LastTimeStamp);
}

std::int64_t DateTimeService::ShiftedTime(std::int64_t deviceTime, int extraHours) {
    // Checks no range; `CanShift` tells beforehand whether the result stays within it.
    return (seconds(deviceTime) + hours(extraHours)).count();
}
