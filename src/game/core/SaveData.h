#pragma once

#include "game/content/CardType.h"
#include "game/content/MainButtonType.h"
#include "game/content/MainMenuSubScreenType.h"

#include <cstdint>
#include <vector>

class RecordVisitor;

/// The progress in one timeline. An evolution starts all but the first three fields afresh.
struct LevelTimeLineSaveData {
    int timeLineId = 0;
    bool isOpened = false;
    int playerStageId = 0;
    /// The enemy of the next battle.
    int enemyStageId = 0;
    /// The units bought, as ascending positions in the stage's `characters`.
    std::vector<int> openedCharacters;
    int stageBaseLevel = 0;
    int gainResourceUpgradeLevel = 0;
    int questId = 0;
    /// Battles started on this stage.
    int stageTryCount = 0;
    bool hasFoughtEqualStageEnemy = false;

    void Fields(RecordVisitor& field);
    bool operator==(const LevelTimeLineSaveData&) const = default;
};

/// Left by an earlier feature, and only carried along.
struct CharacterUpgradeSaveData {
    int id = 0;
    int level = 0;

    void Fields(RecordVisitor& field);
    bool operator==(const CharacterUpgradeSaveData&) const = default;
};

struct SkillsData {
    int id = 0;
    bool isBlocked = false;
    bool isPurchased = false;
    std::uint32_t skillUsedCount = 0;
    std::int64_t blockTime = 0;
    /// Ads watched towards unblocking it.
    std::uint32_t rewardedViewedCount = 0;
    bool isNewItemScreenShowed = false;

    void Fields(RecordVisitor& field);
    bool operator==(const SkillsData&) const = default;
};

struct CardSaveData {
    CardType cardType = CardType::None;
    /// From 0.
    int level = 0;
    bool isPurchased = false;
    /// The player has reached it.
    bool isOpened = false;

    void Fields(RecordVisitor& field);
    bool operator==(const CardSaveData&) const = default;
};

struct CardSlotSaveData {
    bool isPurchased = false;
    CardType cardType = CardType::None;

    void Fields(RecordVisitor& field);
    bool operator==(const CardSlotSaveData&) const = default;
};

struct BottomMainButtonsSaveData {
    MainButtonType mainButtonType = MainButtonType::Battle;
    bool isOpened = false;

    void Fields(RecordVisitor& field);
    bool operator==(const BottomMainButtonsSaveData&) const = default;
};

struct BottomSubButtonsSaveData {
    MainMenuSubScreenType subButtonType = MainMenuSubScreenType::Battle;
    bool isOpened = false;

    void Fields(RecordVisitor& field);
    bool operator==(const BottomSubButtonsSaveData&) const = default;
};

/// All that is kept of a player's progress. A copy shares nothing with its source.
///
/// The names and the order of the fields are the stored format. A field that ends in `Time` or `TimeStamp` is a stamp
/// of `DateTimeService`, with 0 for never. Raise amounts and counters with `Credit`.
struct SaveData {
    static constexpr int NoSkill = -1;
    static constexpr int NoQuest = -1;

    /// Raised by one for each migration step.
    int version = 0;
    bool music = false;
    bool sounds = false;
    int coins = 0;
    int crystals = 0;
    int currentTimeLineId = 0;
    /// The only timeline of a version 0 save.
    LevelTimeLineSaveData currentTimeLine;
    /// By timeline id.
    std::vector<LevelTimeLineSaveData> timeLinesData;
    std::vector<CharacterUpgradeSaveData> characterUpgradesData;
    /// By skill id.
    std::vector<SkillsData> skillsData;
    /// Or `NoSkill`.
    int equippedSkillId = 0;
    /// Battles ended since the last evolution, minus one.
    int stageTry = 0;
    std::int64_t lastQuestPickedTime = 0;
    /// The latest time a daily allowance was taken, where the clock has since been set back before its date and its
    /// last stamp brought back to now: that date's allowance stays taken. 0 if it never was.
    std::int64_t latestQuestPickedTime = 0;
    /// `NoQuest` before the first quest; the length of the list when the day's quests are done.
    int currentQuestId = 0;
    int currentQuestProgress = 0;
    int cheatAdditionalHours = 0;
    /// Battles started.
    int playedTimes = 0;
    std::int64_t lastMeatRewardedUsedTime = 0;
    std::int64_t meatRewardedUsedTodayTimes = 0;
    std::int64_t lastSpeedBoostUsedTime = 0;
    /// As `latestQuestPickedTime`.
    std::int64_t latestSpeedBoostUsedTime = 0;
    int speedBoostTimeUsedTodayTimes = 0;
    bool isGameCompleted = false;
    /// A new run after a completed game is under way.
    bool isGamePlusStarted = false;
    bool isGameCompleteStepsDone = false;
    /// The next lesson.
    int tutorialStep = 0;
    int meatRewardUsedOnFirstStageWhenEnemyIsSecondStage = 0;
    int rewardedWatchedCount = 0;
    std::int64_t installDayTimeStamp = 0;
    /// The player's stage, counted over all timelines.
    int globalStage = 0;
    bool isCurrentTimeLineCompleted = false;
    bool needShowTimeLineInfoPopup = false;
    bool needSendMovedToNewUniverseEvent = false;
    bool openedNewSkillAlertImageShouldBeShown = false;
    /// Battles started in the 24 hours from `todayPlayTimeStamp`.
    int dailyPlayedTimes = 0;
    std::int64_t todayPlayTimeStamp = 0;
    int speedBoostIconShowTimes = 0;
    int rewardedMeatWatchedCount = 0;
    int rewardedX2GoldWatchedCount = 0;
    int rewardedSpeedBoostWatchedCount = 0;
    std::int64_t totalCrystalsEarnedCount = 0;
    std::int64_t totalCrystalsUsedCount = 0;
    bool isFirstQuestCompleted = false;
    bool shouldOpenShop = false;
    /// Battles in a row without the rewarded food.
    int playedWithoutUseMeatReward = 0;
    std::int64_t lastShopCrystalsRewardTime = 0;
    /// Ads watched towards the shop's next free crystals.
    int shopCrystalsRewardWatchedTimes = 0;
    bool isRateUsCompleted = false;
    std::int64_t lastRateUsRequestTime = 0;
    int rateUsShownTimes = 0;
    /// Launches of the game.
    int sessionsCount = 0;
    std::int64_t dailyRewardLastClaimTimeStamp = 0;
    /// As `latestQuestPickedTime`.
    std::int64_t dailyRewardLatestClaimTimeStamp = 0;
    int dailyRewardClaimedDaysInRow = 0;
    /// By the card's `intId`.
    std::vector<CardSaveData> cardsData;
    std::vector<CardSlotSaveData> cardSlotsData;
    std::vector<BottomMainButtonsSaveData> bottomMainButtonsData;
    std::vector<BottomSubButtonsSaveData> bottomSubButtonsData;

    void Fields(RecordVisitor& field);
    bool operator==(const SaveData&) const = default;
};
