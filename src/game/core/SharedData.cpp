/*
 * Answers questions about the player's place, purse, tabs and rating prompt straight from the save
 * held in memory, and makes the small changes that go with them. Lookups start at the current
 * timeline's record, go on to its stages in the content and end at one stage. The save is credited
 * or charged at once, while the pending amounts only hold back what the counters show. Tab changes
 * are announced over the signal bus, and speed changes go to the frame clock.
 */
#include "game/core/SharedData.h"

#include "engine/base/FrameClock.h"
#include "engine/base/SignalBus.h"
#include "game/content/Content.h"
#include "game/core/Amounts.h"
#include "game/core/DateTimeService.h"
#include "game/core/SaveRecords.h"
#include "game/signals/RefreshSignals.h"

namespace {

template <class Tab, class Type>
bool IsOpened(const std::vector<Tab>& tabs, Type Tab::*key, Type type) {
    // A tab with no record counts as closed, as the list may be incomplete.
    auto* tab = FindRecord(tabs, key, type);
    return tab && tab->isOpened;
}

/// Whether that changed anything.
template <class Tab, class Type>
bool Open(std::vector<Tab>& tabs, Type Tab::*key, Type type) {
    auto* tab = FindRecord(tabs, key, type);
    // True only when the tab exists and was closed, so opening it a second time reports no change.
    return tab && !std::exchange(tab->isOpened, true);
}

} // namespace

SharedData::SharedData(const Content& content, SignalBus& signalBus, FrameClock& clock,
                       const Localization& localization)
    : _content(content), _signalBus(signalBus), _clock(clock), _localization(localization) {}

void SharedData::SetPaused(bool isPaused) {
    _isPaused = isPaused;
    ApplyTimeScale();
}

void SharedData::SetSpeedBoostTimeScale(float extraSpeed) {
    _speedBoostTimeScale = extraSpeed;
    ApplyTimeScale();
}

void SharedData::SetCheatTimeScale(float extraSpeed) {
    _cheatTimeScale = extraSpeed;
    ApplyTimeScale();
}

void SharedData::ApplyTimeScale() {
    // The extra speeds add up rather than multiply: 0.5 and 2 give 3.5. A pause leaves both
    // stored, so they return when it ends.
    _clock.SetTimeScale(_isPaused ? 0 : 1 + _speedBoostTimeScale + _cheatTimeScale);
}

LevelTimeLineSaveData& SharedData::CurrentTimeLineSaveData() {
    return SaveData.timeLinesData.at(SaveData.currentTimeLineId);
}

const LevelTimeLineSaveData& SharedData::CurrentTimeLineSaveData() const {
    return SaveData.timeLinesData.at(SaveData.currentTimeLineId);
}

const std::vector<LevelStage>& SharedData::CurrentStages() const {
    // The record is found by its place and the content by the record's id; the two agree because
    // `RepairSave` puts the records in the order of a new game's.
    return _content.timeLines.timeLines.at(CurrentTimeLineSaveData().timeLineId).stages;
}

const LevelStage& SharedData::CurStage() const {
    return CurrentStages().at(CurrentTimeLineSaveData().playerStageId);
}

bool SharedData::HasNextStage() const {
    return CurrentTimeLineSaveData().playerStageId + 1 < std::ssize(CurrentStages());
}

int SharedData::EnemyGlobalStageId() const {
    return CurrentTimeLineSaveData().enemyStageId + SaveData.currentTimeLineId * StagesPerTimeLine;
}

const Character& SharedData::CharacterData(int id) const {
    return _content.characters.GetCharacterData(id, SaveData.currentTimeLineId);
}

void SharedData::RestartDailyPlayCount(std::int64_t now) {
    SaveData.todayPlayTimeStamp = now;
    SaveData.dailyPlayedTimes = 1;
}

int SharedData::DisplayedCoins() const {
    // Spending can leave fewer coins than are still flying: 30 in the save with 50 pending would
    // give -20, so 0 is shown.
    return std::max(0, SaturatingAdd(SaveData.coins, -PendingCoins));
}

int SharedData::DisplayedCrystals() const {
    return std::max(0, SaturatingAdd(SaveData.crystals, -PendingCrystals));
}

void SharedData::EarnCrystals(std::int64_t amount) {
    Credit(SaveData.crystals, amount);
    Credit(SaveData.totalCrystalsEarnedCount, amount);
}

bool SharedData::TrySpendCoins(int price) {
    if (SaveData.coins < price)
        return false;
    SaveData.coins -= price;
    return true;
}

bool SharedData::TrySpendCrystals(std::int64_t price) {
    if (SaveData.crystals < price)
        return false;
    // The cast loses nothing, since the check above compared in 64 bits and a price beyond the
    // balance has been refused.
    SaveData.crystals -= static_cast<int>(price);
    Credit(SaveData.totalCrystalsUsedCount, price);
    return true;
}

void SharedData::ResetPendingResources() {
    PendingCoins = 0;
    PendingCrystals = 0;
    // Amounts already in flight carry the earlier version, so their arrival can't disturb the
    // zeroed counts.
    ++PendingResourcesVersion;
}

bool SharedData::IsBottomButtonOpened(MainButtonType type) const {
    return IsOpened(SaveData.bottomMainButtonsData, &BottomMainButtonsSaveData::mainButtonType, type);
}

bool SharedData::IsBottomSubButtonOpened(MainMenuSubScreenType type) const {
    return IsOpened(SaveData.bottomSubButtonsData, &BottomSubButtonsSaveData::subButtonType, type);
}

void SharedData::OpenBottomMainButtonWithType(MainButtonType type) {
    if (Open(SaveData.bottomMainButtonsData, &BottomMainButtonsSaveData::mainButtonType, type))
        _signalBus.Fire<UpdateAlertImagesSignal>();
}

void SharedData::OpenBottomSubButtonWithType(MainMenuSubScreenType type) {
    if (Open(SaveData.bottomSubButtonsData, &BottomSubButtonsSaveData::subButtonType, type))
        _signalBus.Fire<UpdateAlertImagesSignal>();
}

void SharedData::OpenAllBottomMenusAndSubMenus() {
    OpenAllTabs(SaveData);
    _signalBus.Fire<UpdateBottomButtonsOpenStatusSignal>();
    _signalBus.Fire<UpdateAlertImagesSignal>();
}

bool SharedData::ShouldShowRateUs(std::int64_t now) const {
    constexpr int MostRequests = 3;
    const int shown = SaveData.rateUsShownTimes;
    if (SaveData.isRateUsCompleted || shown >= MostRequests || SaveData.sessionsCount <= 0)
        return false;
    // The first request needs no wait; the second comes at least one day after the first, and the
    // third at least two days after the second.
    return shown == 0 || now - SaveData.lastRateUsRequestTime >= shown * DateTimeService::SecondsInDay;
}
