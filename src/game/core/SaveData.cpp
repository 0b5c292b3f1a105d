/*
 * Ties each stored field name to a member, so that one list serves both directions:
 * `SaveLoadService` writes and reads its records in this form. The visitor gets each member by
 * reference and can therefore fill it as well as read it. `SaveData` is the root; its lists and
 * `currentTimeLine` hold the smaller records, each with its own `Fields`. A member added to a
 * struct but not named here still counts in `operator==`, yet is not handed to the visitor, so its
 * value would not survive a save and load.
 */
#include "game/core/SaveData.h"

#include "engine/base/RecordVisitor.h"

void LevelTimeLineSaveData::Fields(RecordVisitor& field) {
    // The migration finds a timeline by its position in `timeLinesData`, not by this id, so the
    // two have to agree.
    field("timeLineId", timeLineId);
    field("isOpened", isOpened);
    field("playerStageId", playerStageId);
    field("enemyStageId", enemyStageId);
    field("openedCharacters", openedCharacters);
    field("stageBaseLevel", stageBaseLevel);
    field("gainResourceUpgradeLevel", gainResourceUpgradeLevel);
    field("questId", questId);
    field("stageTryCount", stageTryCount);
    field("hasFoughtEqualStageEnemy", hasFoughtEqualStageEnemy);
}

void CharacterUpgradeSaveData::Fields(RecordVisitor& field) {
    field("id", id);
    field("level", level);
}

void SkillsData::Fields(RecordVisitor& field) {
    // Migration step 7 looks skills up by this id, while steps 1 and 6 go by position in the list.
    // A record whose id differs from its position would be taken for different skills by different
    // steps.
    field("id", id);
    field("isBlocked", isBlocked);
    field("isPurchased", isPurchased);
    field("skillUsedCount", skillUsedCount);
    field("blockTime", blockTime);
    field("rewardedViewedCount", rewardedViewedCount);
    field("isNewItemScreenShowed", isNewItemScreenShowed);
}

void CardSaveData::Fields(RecordVisitor& field) {
    field("cardType", cardType);
    field("level", level);
    field("isPurchased", isPurchased);
    field("isOpened", isOpened);
}

void CardSlotSaveData::Fields(RecordVisitor& field) {
    // A slot has no id or type of its own; its position in `cardSlotsData` is its identity, and
    // step 7 merges the slots of two runs by that position. Reordering the list would move
    // purchases between slots.
    field("isPurchased", isPurchased);
    field("cardType", cardType);
}

void BottomMainButtonsSaveData::Fields(RecordVisitor& field) {
    field("mainButtonType", mainButtonType);
    field("isOpened", isOpened);
}

void BottomSubButtonsSaveData::Fields(RecordVisitor& field) {
    field("subButtonType", subButtonType);
    field("isOpened", isOpened);
}

void SaveData::Fields(RecordVisitor& field) {
    // `SaveLoadService::ReadWhatFits` looks for this very name among the values that did not fit.
    // Under another name, an unreadable version would no longer be noticed there.
    field("version", version);
    field("music", music);
    field("sounds", sounds);
    field("coins", coins);
    field("crystals", crystals);
    field("currentTimeLineId", currentTimeLineId);
    // Still needed next to `timeLinesData`: the first migration step copies this record into
    // position 0 of that list, so without it a version 0 save would lose its progress.
    field("currentTimeLine", currentTimeLine);
    field("timeLinesData", timeLinesData);
    field("characterUpgradesData", characterUpgradesData);
    field("skillsData", skillsData);
    field("equippedSkillId", equippedSkillId);
    field("stageTry", stageTry);
    field("lastQuestPickedTime", lastQuestPickedTime);
    field("latestQuestPickedTime", latestQuestPickedTime);
    field("currentQuestId", currentQuestId);
    field("currentQuestProgress", currentQuestProgress);
    // Shifts the clock against which the stamps of this record are checked after loading.
    field("cheatAdditionalHours", cheatAdditionalHours);
    field("playedTimes", playedTimes);
    field("lastMeatRewardedUsedTime", lastMeatRewardedUsedTime);
    field("meatRewardedUsedTodayTimes", meatRewardedUsedTodayTimes);
    field("lastSpeedBoostUsedTime", lastSpeedBoostUsedTime);
    field("latestSpeedBoostUsedTime", latestSpeedBoostUsedTime);
    field("speedBoostTimeUsedTodayTimes", speedBoostTimeUsedTodayTimes);
    field("isGameCompleted", isGameCompleted);
    field("isGamePlusStarted", isGamePlusStarted);
    field("isGameCompleteStepsDone", isGameCompleteStepsDone);
    field("tutorialStep", tutorialStep);
    field("meatRewardUsedOnFirstStageWhenEnemyIsSecondStage", meatRewardUsedOnFirstStageWhenEnemyIsSecondStage);
    field("rewardedWatchedCount", rewardedWatchedCount);
    field("installDayTimeStamp", installDayTimeStamp);
    field("globalStage", globalStage);
    field("isCurrentTimeLineCompleted", isCurrentTimeLineCompleted);
    field("needShowTimeLineInfoPopup", needShowTimeLineInfoPopup);
    field("needSendMovedToNewUniverseEvent", needSendMovedToNewUniverseEvent);
    field("openedNewSkillAlertImageShouldBeShown", openedNewSkillAlertImageShouldBeShown);
    field("dailyPlayedTimes", dailyPlayedTimes);
    field("todayPlayTimeStamp", todayPlayTimeStamp);
    field("speedBoostIconShowTimes", speedBoostIconShowTimes);
    field("rewardedMeatWatchedCount", rewardedMeatWatchedCount);
    field("rewardedX2GoldWatchedCount", rewardedX2GoldWatchedCount);
    field("rewardedSpeedBoostWatchedCount", rewardedSpeedBoostWatchedCount);
    field("totalCrystalsEarnedCount", totalCrystalsEarnedCount);
    field("totalCrystalsUsedCount", totalCrystalsUsedCount);
    field("isFirstQuestCompleted", isFirstQuestCompleted);
    field("shouldOpenShop", shouldOpenShop);
    field("playedWithoutUseMeatReward", playedWithoutUseMeatReward);
    field("lastShopCrystalsRewardTime", lastShopCrystalsRewardTime);
    field("shopCrystalsRewardWatchedTimes", shopCrystalsRewardWatchedTimes);
    field("isRateUsCompleted", isRateUsCompleted);
    field("lastRateUsRequestTime", lastRateUsRequestTime);
    field("rateUsShownTimes", rateUsShownTimes);
    field("sessionsCount", sessionsCount);
    field("dailyRewardLastClaimTimeStamp", dailyRewardLastClaimTimeStamp);
    field("dailyRewardLatestClaimTimeStamp", dailyRewardLatestClaimTimeStamp);
    field("dailyRewardClaimedDaysInRow", dailyRewardClaimedDaysInRow);
    field("cardsData", cardsData);
    field("cardSlotsData", cardSlotsData);
    field("bottomMainButtonsData", bottomMainButtonsData);
    field("bottomSubButtonsData", bottomSubButtonsData);
}
