/*
 * Decides whether a daily reward is due, rolls it, records the claim and sends the grants out as
 * animation signals. The streak and the last claim's time live in the shared save data, and the
 * next reward is derived from them on demand, not stored. TryClaim leads the way: it reads the
 * streak, rolls, saves, reports to log and analytics, and only then fires the grants. The cheats
 * rewrite the same saved fields, so the ordinary queries see their effect at once.
 */
#include "game/services/daily_reward/DailyRewardService.h"

#include "engine/assets/Localization.h"
#include "engine/base/Enum.h"
#include "engine/base/SignalBus.h"
#include "engine/scene/Runtime.h"
#include "game/core/Amounts.h"
#include "game/core/DateTimeService.h"
#include "game/core/SaveLoadService.h"
#include "game/core/SharedData.h"
#include "game/services/analytics/AnalyticsService.h"
#include "game/signals/GiveResourcesWithAnimationSignal.h"

#include <span>

namespace {

constexpr std::int64_t SecondsInDay = DateTimeService::SecondsInDay;
constexpr float AmountTolerance = 1e-5f;

std::string Describe(const std::vector<DailyRewardGrant>& grants) {
    std::string text;
    for (const DailyRewardGrant& grant : grants)
        text += fmt::format("{}: {}; ", ToString(grant.ResourceType), grant.Count);
    return text;
}

/// "24.12 18:05"
std::string DayAndTime(std::int64_t timeStamp) {
    const std::chrono::year_month_day date(DateTimeService::DateOf(timeStamp));
    // The remainder is the time of day: 65100 seconds past midnight gives 18:05.
    const std::chrono::hh_mm_ss time(std::chrono::seconds(timeStamp % SecondsInDay));
    return fmt::format("{:02}.{:02} {:02}:{:02}", unsigned{date.day()}, unsigned{date.month()}, time.hours().count(),
                       time.minutes().count());
}

} // namespace

DailyRewardService::DailyRewardService(const DailyRewardDataSO& data, SharedData& sharedData,
                                       SaveLoadService& saveLoadService, const DateTimeService& dateTimeService,
                                       AnalyticsService& analyticsService, const Localization& localization,
                                       SignalBus& signalBus, Runtime& runtime)
    : _data(data), _sharedData(sharedData), _saveLoadService(saveLoadService), _dateTimeService(dateTimeService),
      _analyticsService(analyticsService), _localization(localization), _signalBus(signalBus), _runtime(runtime) {}

bool DailyRewardService::IsFeatureAvailable() const {
    return _sharedData.SaveData.sessionsCount >= _data.unlockSessionsCount;
}

bool DailyRewardService::CanClaim() const {
    const SaveData& save = _sharedData.SaveData;
    // A time stamp of 0 or less counts as no usable time, and nothing can be claimed then.
    return IsFeatureAvailable() && _dateTimeService.GetTimeStamp() > 0 &&
           _dateTimeService.IsNewDaySince(save.dailyRewardLastClaimTimeStamp, save.dailyRewardLatestClaimTimeStamp);
}

int DailyRewardService::CalendarDaysFromLastClaim() const {
    const auto lastClaim = DateTimeService::DateOf(_sharedData.SaveData.dailyRewardLastClaimTimeStamp);
    // Subtracts whole dates, so a claim at 23:59 is one day old two minutes later.
    return TruncateToInt(static_cast<double>((_dateTimeService.Today() - lastClaim).count()));
}

int DailyRewardService::ClaimedDaysInRow() const {
    // A difference of 1 means the last claim was yesterday and the streak goes on; 2 or more means
    // a day was missed. A negative difference keeps the streak.
    if (!HasEverClaimed() || CalendarDaysFromLastClaim() > 1)
        return 0;
    return std::max(0, _sharedData.SaveData.dailyRewardClaimedDaysInRow);
}

const DailyRewardSO& DailyRewardService::GetRewardForDay(int dayIndex) const {
    // With seven listed rewards, indices 0 to 6 take their own and 7 onwards takes the every-day
    // one. The index must not be negative, as at() would throw.
    return dayIndex < DayRewardsCount() ? _data.dayRewards.at(dayIndex) : _data.everyDayReward;
}

std::string DailyRewardService::GetItemLabel(const DailyRewardItem& item) const {
    if (!item.labelLocalizationKey.empty())
        return _localization.Localize(item.labelLocalizationKey);
    // Only a fixed amount whose two bounds agree is known before the roll; a range or a share of
    // the price gets no number. Bounds of 50 and 50 give "+50".
    if (item.amountType == DailyRewardAmountType::Fixed && std::abs(item.maxAmount - item.minAmount) < AmountTolerance)
        return fmt::format("+{}", RoundToInt(item.minAmount));
    return {};
}

bool DailyRewardService::TryClaim(float animationDelay, std::function<void()> onComplete,
                                  float& lastGrantAnimationDelay) {
    // Set before the first return, so the caller has a usable delay even when nothing is claimed.
    lastGrantAnimationDelay = animationDelay;
    if (!CanClaim())
        return false;

    // Read before StoreClaim, which overwrites what it is derived from. A streak of 2 claimed
    // yesterday gives index 2, the third reward, and is stored as day 3.
    const int dayIndex = ClaimedDaysInRow();
    const int day = SaturatingAdd(dayIndex, 1);
    const std::vector<DailyRewardGrant> grants = RollReward(GetRewardForDay(dayIndex));
    // The claim is saved before any grant is fired, so code that reacts to the signals already
    // finds today's reward taken.
    StoreClaim(day, _dateTimeService.GetTimeStamp());

    const std::string grantText = Describe(grants);
    _runtime.log.Info("[DailyReward] Claimed day {}: {}", day, grantText);
    _analyticsService.SendCustomAnalyticsEvent("daily_reward_claimed", fmt::format("Day: {}, {}", day, grantText));
    lastGrantAnimationDelay = GiveGrants(grants, animationDelay, std::move(onComplete));
    return true;
}

void DailyRewardService::CheatReset() {
    StoreCheatedClaim(0, 0);
}

void DailyRewardService::CheatShiftLastClaimDays(int days) {
    const SaveData& save = _sharedData.SaveData;
    // Without a claim the stored time is 0, and shifting it would produce a time that stands for
    // no claim at all.
    if (HasEverClaimed())
        StoreCheatedClaim(save.dailyRewardClaimedDaysInRow, save.dailyRewardLastClaimTimeStamp - days * SecondsInDay);
}

void DailyRewardService::CheatSetNextDay(int day) {
    // Day 3 is stored as a streak of 2 claimed exactly one day ago, which makes ClaimedDaysInRow
    // return 2. Day 1 or less has no earlier claim to fake, so it resets.
    if (day > 1)
        StoreCheatedClaim(day - 1, _dateTimeService.GetTimeStamp() - SecondsInDay);
    else
        CheatReset();
}

std::string DailyRewardService::CheatGetDebugInfo() const {
    const SaveData& save = _sharedData.SaveData;
    const int day = SaturatingAdd(ClaimedDaysInRow(), 1);
    const std::string title = day > DayRewardsCount() ? fmt::format("Every day ({})", day) : fmt::format("Day {}", day);
    const char* status = !IsFeatureAvailable() ? "locked" : CanClaim() ? "can claim" : "claimed";
    // Shows the saved streak as it is, while the title uses the derived one; after a missed day
    // the two differ.
    return fmt::format("{}: {}\nIn row {}, sessions {}\nLast claim {}", title, status, save.dailyRewardClaimedDaysInRow,
                       save.sessionsCount, HasEverClaimed() ? DayAndTime(save.dailyRewardLastClaimTimeStamp) : "never");
}

bool DailyRewardService::HasEverClaimed() const {
    return _sharedData.SaveData.dailyRewardLastClaimTimeStamp > 0;
}

void DailyRewardService::StoreCheatedClaim(int daysInRow, std::int64_t timeStamp) {
    _sharedData.SaveData.dailyRewardLatestClaimTimeStamp = 0;
    StoreClaim(daysInRow, timeStamp);
}

void DailyRewardService::StoreClaim(int daysInRow, std::int64_t timeStamp) {
    _sharedData.SaveData.dailyRewardClaimedDaysInRow = daysInRow;
    _sharedData.SaveData.dailyRewardLastClaimTimeStamp = timeStamp;
    _saveLoadService.SaveData();
}

std::vector<DailyRewardGrant> DailyRewardService::RollReward(const DailyRewardSO& reward) {
    // Also protects PickRandomItem, whose items.back() needs at least one item.
    if (reward.items.empty()) {
        _runtime.log.Error("[DailyReward] Reward has no items");
        return {};
    }
    if (reward.giveOneRandomItem) {
        const DailyRewardItem& item = PickRandomItem(reward.items);
        return {{item.resourceType, RollAmount(item)}};
    }
    std::vector<DailyRewardGrant> grants;
    for (const DailyRewardItem& item : reward.items)
        grants.push_back({item.resourceType, RollAmount(item)});
    return grants;
}

// Picks by weight, counting a negative weight as 0. With weights 1 and 3 the total is 4; a roll of
// 2.5 drops to 1.5 after the first item and to -1.5 after the second, which is picked. The
// returned reference points into the given list.
const DailyRewardItem& DailyRewardService::PickRandomItem(const std::vector<DailyRewardItem>& items) {
    float total = 0;
    for (const DailyRewardItem& item : items)
        total += std::max(0.0f, item.weight);

    float roll = _runtime.random.Range(0.0f, total);
    for (const DailyRewardItem& item : items) {
        roll -= std::max(0.0f, item.weight);
        // Strictly below 0, so a roll of 0 does not land on a leading item of weight 0.
        if (roll < 0)
            return item;
    }
    // Reached when the roll equals the total, by rounding, or because no item has a positive
    // weight.
    return items.back();
}

int DailyRewardService::RollAmount(const DailyRewardItem& item) {
    Random& random = _runtime.random;
    // Bounds are rounded to whole numbers first, and the saturating add keeps the upper one from
    // overflowing at the largest int. At least 1 is granted.
    if (item.amountType == DailyRewardAmountType::Fixed)
        return std::max(1, random.Range(RoundToInt(item.minAmount), SaturatingAdd(RoundToInt(item.maxAmount), 1)));

    const auto price = static_cast<float>(_sharedData.EvolutionPriceOrCurrentStageEvolutionPrice());
    // Here the bounds are percentages of the evolution price: a roll of 15 at a price of 200
    // grants 30. A tiny share still grants 1.
    return std::max(1, RoundToInt(random.Range(item.minAmount, item.maxAmount) * price / 100));
}

float DailyRewardService::GiveGrants(const std::vector<DailyRewardGrant>& grants, float animationDelay,
                                     std::function<void()> onComplete) {
    if (grants.empty()) {
        // No signal will carry the callback when there are no grants, so it is called right here.
        if (onComplete)
            onComplete();
        return animationDelay;
    }
    using Give = GiveResourcesWithAnimationSignal;
    float delay = animationDelay;
    // Leaves out the last grant, which alone takes the callback. Starting at 0.5 with animations
    // of 1 and 2 seconds, three grants get the delays 0.5, 1.5 and 3.5, and 3.5 is returned.
    for (const DailyRewardGrant& grant : std::span(grants).first(grants.size() - 1)) {
        _signalBus.Fire(Give{grant.ResourceType, grant.Count, delay, {}});
        delay += Give::GetAnimationDuration(grant.Count);
    }
    _signalBus.Fire(Give{grants.back().ResourceType, grants.back().Count, delay, std::move(onComplete)});
    return delay;
}
