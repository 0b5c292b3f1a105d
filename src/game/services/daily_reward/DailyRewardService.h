#pragma once

#include "game/content/DailyRewardDataSO.h"

#include <functional>

class AnalyticsService;
class DateTimeService;
class Localization;
class SaveLoadService;
class SharedData;
class SignalBus;
struct Runtime;

/// Pays the player once per calendar day. Days in a row make a streak, and a missed day starts it over.
class DailyRewardService {
public:
    DailyRewardService(const DailyRewardDataSO& data, SharedData& sharedData, SaveLoadService& saveLoadService,
                       const DateTimeService& dateTimeService, AnalyticsService& analyticsService,
                       const Localization& localization, SignalBus& signalBus, Runtime& runtime);

    bool IsFeatureAvailable() const;
    bool CanClaim() const;
    int DayRewardsCount() const { return static_cast<int>(_data.dayRewards.size()); }
    /// Counts dates, not hours. Negative when the device's clock was set back.
    int CalendarDaysFromLastClaim() const;
    /// The streak, which is also the index of the next reward.
    int ClaimedDaysInRow() const;

    /// Past the listed days it is the every-day reward.
    const DailyRewardSO& GetRewardForDay(int dayIndex) const;
    /// Empty for an item that has neither a name nor a known amount.
    std::string GetItemLabel(const DailyRewardItem& item) const;

    /// Claims today's reward, whose grants fly in one after another from `animationDelay` real seconds on.
    /// `onComplete` may be empty; it is called when the last has arrived, and never when nothing is due.
    bool TryClaim(float animationDelay, std::function<void()> onComplete, float& lastGrantAnimationDelay);

    void CheatReset();
    /// Moves the last claim into the past.
    void CheatShiftLastClaimDays(int days);
    /// `day` counts from 1.
    void CheatSetNextDay(int day);
    std::string CheatGetDebugInfo() const;

private:
    bool HasEverClaimed() const;
    void StoreClaim(int daysInRow, std::int64_t timeStamp);
    /// As the cheats set it: no claim before a clock set back is remembered.
    void StoreCheatedClaim(int daysInRow, std::int64_t timeStamp);

    std::vector<DailyRewardGrant> RollReward(const DailyRewardSO& reward);
    const DailyRewardItem& PickRandomItem(const std::vector<DailyRewardItem>& items);
    int RollAmount(const DailyRewardItem& item);
    /// Returns the delay of the last grant.
    float GiveGrants(const std::vector<DailyRewardGrant>& grants, float animationDelay,
                     std::function<void()> onComplete);

    const DailyRewardDataSO& _data;
    SharedData& _sharedData;
    SaveLoadService& _saveLoadService;
    const DateTimeService& _dateTimeService;
    AnalyticsService& _analyticsService;
    const Localization& _localization;
    SignalBus& _signalBus;
    Runtime& _runtime;
};
