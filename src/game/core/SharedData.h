#pragma once

#include "game/content/LanguageType.h"
#include "game/content/LevelTimeLinesDataSO.h"
#include "game/content/SkillsDataSO.h"
#include "game/core/SaveData.h"

#include <string>

class FrameClock;
class LevelViewController;
class Localization;
class SignalBus;
struct Character;
struct Content;

/// The state that the whole game shares, and every price and unlock rule that follows from it.
/// Nothing is cached and nothing is stored: whoever changes the save asks `SaveLoadService` to write it.
class SharedData {
public:
    static constexpr int StagesPerTimeLine = LevelTimeLinesDataSO::StagesPerTimeLine;
    /// In the first epoch, the daily quests begin when `SaveData::stageTry` reaches this.
    static constexpr int BattlesBeforeFirstQuest = 6;

    SharedData(const Content& content, SignalBus& signalBus, FrameClock& clock, const Localization& localization);

    /// A reset replaces both records: keep no pointer into them across frames.
    ::SaveData SaveData;
    /// The run that was completed before this one, or a new game's save.
    ::SaveData OldSaveData;

    /// Null between the end of one level and the building of the next.
    LevelViewController* LevelController = nullptr;
    /// A battle is being fought.
    bool InGame = false;
    int EnemiesKilled = 0;
    int UsedMeatRewardedBonusInOneRound = 0;
    /// Won in the last battle and already in the save, part of `PendingCoins`; flies in when the menu is next loaded.
    int BufferedCoinsBonus = 0;

    /// Already in the save, but still flying into the counter.
    int PendingCoins = 0;
    int PendingCrystals = 0;
    /// What began to fly under an earlier version changes nothing when it arrives.
    int PendingResourcesVersion = 0;

    bool IsAnalyticsInitialized = false;
    int RemoteConfigBranchIndex = 0;
    bool ShowRateUsScreenWhenExitToMainScreen = false;

    bool CheatMeatProduction = false;
    bool CheatAds = false;
    bool CheatSkills = false;
    bool CheatTutorial = false;

    // The game's time scale: 0 in a pause, else 1 plus the two extra speeds.
    bool IsPaused() const { return _isPaused; }
    float SpeedBoostTimeScale() const { return _speedBoostTimeScale; }
    float CheatTimeScale() const { return _cheatTimeScale; }
    void SetPaused(bool isPaused);
    void SetSpeedBoostTimeScale(float extraSpeed);
    void SetCheatTimeScale(float extraSpeed);

    // Where the player is
    LevelTimeLineSaveData& CurrentTimeLineSaveData();
    const LevelTimeLineSaveData& CurrentTimeLineSaveData() const;
    const std::vector<LevelStage>& CurrentStages() const;
    const LevelStage& CurStage() const;
    /// Whether the timeline has a stage to evolve to.
    bool HasNextStage() const;
    int EnemyGlobalStageId() const;
    /// The global stage with which the current timeline ends.
    int LastGlobalStageOfTimeLine() const { return (SaveData.currentTimeLineId + 1) * StagesPerTimeLine - 1; }
    /// A unit type of the current timeline.
    const Character& CharacterData(int id) const;
    /// Begins the 24 hours in which `dailyPlayedTimes` counts, at a stamp of `DateTimeService`.
    void RestartDailyPlayCount(std::int64_t now);

    // Currencies
    bool HasPendingResources() const { return PendingCoins > 0 || PendingCrystals > 0; }
    /// What the counter shows: the save's amount without what is still flying.
    int DisplayedCoins() const;
    int DisplayedCrystals() const;
    void ResetPendingResources();
    /// Adds the crystals and counts them as earned.
    void EarnCrystals(std::int64_t amount);
    /// These two answer false, and change nothing, when the player has too few. Crystals are counted as used.
    bool TrySpendCoins(int price);
    bool TrySpendCrystals(std::int64_t price);

    // Tabs
    bool IsBottomButtonOpened(MainButtonType type) const;
    bool IsBottomSubButtonOpened(MainMenuSubScreenType type) const;
    void OpenBottomMainButtonWithType(MainButtonType type);
    void OpenBottomSubButtonWithType(MainMenuSubScreenType type);
    void OpenAllBottomMenusAndSubMenus();

    // Units, evolution and upgrades, all priced in coins
    /// 0 for a position that the stage does not have.
    std::int64_t GetCharacterUnlockCostOnCurrentStageByOrder(int order) const;
    bool IsCharacterOpened(int order) const;
    bool CanBuyCharacter() const;
    /// Whether there is a next stage and the player can pay for it.
    bool CanEvaluate() const;
    int EvolutionPriceOrCurrentStageEvolutionPrice() const;
    int FoodGenerationUpgradeCost() const;
    int BaseHealthUpgradeCost() const;
    /// The highest levels of the upgrades: the next would cost all the coins that a purse can hold, and so would each
    /// one after it, while the base and the food would grow past what a battle is made for.
    static int HighestFoodGenerationLevel(int timeLineId);
    static int HighestBaseHealthLevel();
    /// Whether the player can pay for the next level, and it is not past the highest.
    bool CanUpgradeFoodGeneration() const;
    bool CanUpgradeBaseHealth() const;
    /// The food that one rewarded ad adds to a battle.
    int MeatRewardedBonus() const;

    // Skills
    /// Whether the player has reached it.
    bool IsSkillOpened(const Skill& skill) const;
    int GetSkillUnlockCostByCoins(const Skill& skill, int earlierCoinBlocks) const;
    /// The block that follows its latest use, whether or not that has been lifted.
    BlockedSkillData BlockOf(const Skill& skill) const;
    bool HasSomeSkillToPurchaseUnblockOrEquip() const;

    // Cards
    bool HasOpenedCards() const;
    bool IsCardEquipped(CardType type) const;
    int GetCardIntegerIdByType(CardType type) const;
    int GetCardLevel(CardType type) const;
    /// Crystals for the next level; 0 when there is none.
    int GetUpgradeCost(CardType type) const;
    /// A multiplier, a probability or a share of the base's health, by type; 0 unless the card is equipped.
    float GetCurrentCardProfit(CardType type) const;
    /// In percent, with the number written alike in every language. Only the text of `BaseRepair` brings its own sign,
    /// as the language writes it.
    static std::string GetCardProfitAtLevelString(CardType type, int level, LanguageType language);
    std::string GetCardDescription(CardType type) const;
    /// The icon's address.
    const std::string& GetCardBattleBarSprite(CardType type) const;

    /// `now` is a stamp of `DateTimeService`.
    bool ShouldShowRateUs(std::int64_t now) const;
    /// Has the menu ask for a rating on the next return to the battle page, if it is time to.
    void ArmRateUsIfDue(std::int64_t now) { ShowRateUsScreenWhenExitToMainScreen |= ShouldShowRateUs(now); }

private:
    void ApplyTimeScale();
    bool CanActOn(const Skill& skill) const;

    const Content& _content;
    SignalBus& _signalBus;
    FrameClock& _clock;
    const Localization& _localization;
    bool _isPaused = false;
    float _speedBoostTimeScale = 0;
    float _cheatTimeScale = 0;
};
