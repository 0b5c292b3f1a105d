/*
 * Brings a save from one version to the next, changing the current and the previous run's record
 * in place. `ApplyMigrationStep` picks the step from a table by version; raising the version and
 * storing the result is left to the caller. Missing records are copied from the initial data, and
 * the helpers that add them leave existing ones alone. The last step does the most: it fills both
 * saves up to four timelines and moves a player who has completed the game to the fourth. A step
 * that throws can leave the records half changed, so the caller needs a backup.
 */
#include "game/core/SaveMigration.h"

#include "engine/base/Log.h"
#include "game/content/Content.h"
#include "game/core/Amounts.h"
#include "game/core/FlagText.h"
#include "game/core/SaveRecords.h"

namespace {

constexpr int NewTimeLineIndex = 3;
// Global stages count on through the timelines, so the new one begins after the stages of the
// three before it.
constexpr int NewTimeLineFirstStage = NewTimeLineIndex * LevelTimeLinesDataSO::StagesPerTimeLine;
// As an index this is the ninth skill; `Migrate1` also uses it as the count of the eight skills
// before it, ids 0 to 7.
constexpr int NewSkillIndex = 8;
constexpr int MovedToNewTimeLineCrystalsBonus = 50;

} // namespace

SaveMigration::SaveMigration(SaveData& save, SaveData& oldSave, const SaveData& initData, const Content& content,
                             Log& log)
    : _save(save), _oldSave(oldSave), _initData(initData), _content(content), _log(log) {}

// Version 0 runs `Migrate1`, version 6 runs `Migrate7`. False means that no such step exists and
// nothing was changed; true is also returned for a step that logged an error and skipped its work.
bool SaveMigration::ApplyMigrationStep(int fromVersion) {
    static constexpr std::array Steps{&SaveMigration::Migrate1, &SaveMigration::Migrate2, &SaveMigration::Migrate3,
                                      &SaveMigration::Migrate4, &SaveMigration::Migrate5, &SaveMigration::Migrate6,
                                      &SaveMigration::Migrate7};
    // A step added without raising `LatestVersion`, or the reverse, does not build.
    static_assert(Steps.size() == LatestVersion);
    if (fromVersion < 0 || fromVersion >= LatestVersion)
        return false;
    _log.Info("Migrating saves from version {} to {}", fromVersion, fromVersion + 1);
    (this->*Steps[fromVersion])();
    return true;
}

// One timeline became three, with three more skills.
void SaveMigration::Migrate1() {
    // Set before the list is built below, because the list takes a copy of this record.
    _save.currentTimeLine.isOpened = true;
    _save.globalStage = _save.currentTimeLine.playerStageId;
    _save.timeLinesData = {_save.currentTimeLine, _initData.timeLinesData.at(1), _initData.timeLinesData.at(2)};
    // Makes positions 5 to 7 exist before they are assigned; a save with five skills has none
    // there. A longer list is not cut.
    if (_save.skillsData.size() < NewSkillIndex)
        _save.skillsData.resize(NewSkillIndex);
    for (const int id : {5, 6, 7})
        _save.skillsData[id] = _initData.skillsData.at(id);
    _save.isCurrentTimeLineCompleted = false;
    _save.needShowTimeLineInfoPopup = false;
    _save.openedNewSkillAlertImageShouldBeShown = false;
}

// A run after a completed one got its own flag.
void SaveMigration::Migrate2() {
    if (_oldSave.isGameCompleted)
        _save.isGamePlusStarted = _oldSave.isGamePlusStarted = true;
}

// Cards arrived.
void SaveMigration::Migrate3() {
    // The current save gets its cards and slots in `Migrate7`.
    if (_oldSave.isGameCompleted)
        FillMissingCardsAndSlots(_oldSave);
}

// Tabs got their locks.
void SaveMigration::Migrate4() {
    if (!_oldSave.isGameCompleted)
        return;
    // Emptied first, so that the lists are rebuilt wholly from the initial data before their tabs
    // are opened.
    _oldSave.bottomMainButtonsData.clear();
    _oldSave.bottomSubButtonsData.clear();
    OpenAllBottomButtons(_oldSave);
    _oldSave.isFirstQuestCompleted = true;
}

// The fourth timeline arrived.
void SaveMigration::Migrate5() {
    // Skipping does not stop the migration, and the version still goes up. `Migrate7` adds the
    // timeline if it is missing, and throws if the initial data lacks it.
    if (_initData.timeLinesData.size() <= NewTimeLineIndex) {
        _log.Error("Initial data has no timeline with index {}, migration 5 skipped", NewTimeLineIndex);
        return;
    }
    AddTimeLine(_save, NewTimeLineIndex);
    if (_oldSave.isGameCompleted) {
        _oldSave.isGamePlusStarted = true;
        AddTimeLine(_oldSave, NewTimeLineIndex);
    }
}

// The ninth skill arrived.
void SaveMigration::Migrate6() {
    // Without this check, `at` in `AddSkill` would throw for a short list and the caller would
    // undo the whole migration.
    if (_initData.skillsData.size() <= NewSkillIndex) {
        _log.Error("Initial data has no skill with index {}, migration 6 skipped", NewSkillIndex);
        return;
    }
    AddSkill(_save, NewSkillIndex);
    if (_oldSave.isGameCompleted)
        AddSkill(_oldSave, NewSkillIndex);
}

// The fourth timeline opened to those who had completed the game.
void SaveMigration::Migrate7() {
    // Unlike step 5, this one can't be skipped: the move below needs the fourth timeline, and a
    // save marked as version 7 would not come back here.
    if (_initData.timeLinesData.size() <= NewTimeLineIndex)
        throw std::logic_error(fmt::format("Initial data has no timeline with index {}, migration 7 can not be applied",
                                           NewTimeLineIndex));
    // Ascending order matters, as `AddTimeLine` appends at the end. A save with two timelines
    // passes 0 and 1 unchanged, then gets 2 and 3 at their right positions.
    for (int index = 0; index <= NewTimeLineIndex; ++index) {
        AddTimeLine(_save, index);
        AddTimeLine(_oldSave, index);
    }
    FillMissingCardsAndSlots(_save);
    // Asked before the move, which clears `isGameCompleted`, one of the flags that decide it.
    if (!ShouldMoveToNewTimeLine())
        return;

    _log.Info("Player has completed the game before, moving save to the timeline {}", NewTimeLineIndex);
    MoveSaveToNewTimeLine();
    GiveCrystalsForMove();
    UnlockContentOpenedInPreviousUniverses();
    OpenAllBottomButtons(_save);
    if (_oldSave.isGameCompleted)
        MergeCompletedRunProgress();
}

void SaveMigration::AddTimeLine(SaveData& save, std::size_t index) const {
    if (save.timeLinesData.size() <= index)
        save.timeLinesData.push_back(_initData.timeLinesData.at(index));
}

void SaveMigration::AddSkill(SaveData& save, std::size_t index) const {
    if (save.skillsData.size() <= index)
        save.skillsData.push_back(_initData.skillsData.at(index));
}

void SaveMigration::FillMissingCardsAndSlots(SaveData& save) const {
    // Cards are matched by their type; slots have no key to match by.
    AddMissingRecords(save.cardsData, _initData.cardsData, &CardSaveData::cardType);
    AddMissingRecords(save.cardSlotsData, _initData.cardSlotsData);
}

void SaveMigration::OpenAllBottomButtons(SaveData& save) const {
    AddMissingRecords(save.bottomMainButtonsData, _initData.bottomMainButtonsData,
                      &BottomMainButtonsSaveData::mainButtonType);
    AddMissingRecords(save.bottomSubButtonsData, _initData.bottomSubButtonsData,
                      &BottomSubButtonsSaveData::subButtonType);
    OpenAllTabs(save);
}

bool SaveMigration::ShouldMoveToNewTimeLine() const {
    if (_save.currentTimeLineId >= NewTimeLineIndex) {
        _log.Info("Save is not moved: player is already on the timeline {}", _save.currentTimeLineId);
        return false;
    }
    // An old run that ended on the fourth timeline is no reason to move; one completed on an
    // earlier timeline is, even if the current run is unfinished.
    if (_save.isGameCompleted || (_oldSave.isGameCompleted && _oldSave.currentTimeLineId < NewTimeLineIndex))
        return true;
    _log.Info("Save is not moved: game was not completed. Save isGameCompleted {}, timeLineId {}; "
              "old save isGameCompleted {}, timeLineId {}",
              FlagText(_save.isGameCompleted), _save.currentTimeLineId, FlagText(_oldSave.isGameCompleted),
              _oldSave.currentTimeLineId);
    return false;
}

void SaveMigration::MoveSaveToNewTimeLine() {
    // Any progress in the fourth timeline is reset, while the three before it keep theirs and are
    // merely opened. The opening comes second, as the fresh record brings its own `isOpened`.
    _save.timeLinesData.at(NewTimeLineIndex) = _initData.timeLinesData.at(NewTimeLineIndex);
    for (int index = 0; index <= NewTimeLineIndex; ++index)
        _save.timeLinesData[index].isOpened = true;
    _save.currentTimeLineId = NewTimeLineIndex;
    _save.coins = 0;
    _save.globalStage = NewTimeLineFirstStage;
    _save.isGameCompleted = false;
    _save.isGamePlusStarted = true;
    _save.isGameCompleteStepsDone = true;
    _save.isCurrentTimeLineCompleted = false;
    _save.needShowTimeLineInfoPopup = true;
    _save.needSendMovedToNewUniverseEvent = true;
    _save.currentQuestProgress = 0;
}

void SaveMigration::GiveCrystalsForMove() {
    // A negative amount counts as 0, so it can't eat into the bonus. A completed run with 120
    // crystals gives 170, one with -30 gives 50, and so does a run that was not completed.
    const int carried = _oldSave.isGameCompleted ? std::max(0, _oldSave.crystals) : 0;
    const int bonus = SaturatingAdd(carried, MovedToNewTimeLineCrystalsBonus);
    Credit(_save.crystals, bonus);
    Credit(_save.totalCrystalsEarnedCount, bonus);
    _log.Info("Crystals for moving to the new timeline: {} (completed run {} + bonus {}), total crystals {}", bonus,
              carried, MovedToNewTimeLineCrystalsBonus, _save.crystals);
}

void SaveMigration::UnlockContentOpenedInPreviousUniverses() {
    // `|=` can open a card but never close one that the player has reached. A card that opens
    // exactly on the first stage of the new timeline is left as it was.
    for (const CardsData& card : _content.cards.cardsData)
        if (auto* state = FindRecord(_save.cardsData, &CardSaveData::cardType, card.cardType))
            state->isOpened |= card.openStageId < NewTimeLineFirstStage;
    for (const Skill& skill : _content.skills.skills)
        if (auto* state = FindRecord(_save.skillsData, &SkillsData::id, skill.id))
            state->isNewItemScreenShowed |= skill.openStageId < NewTimeLineFirstStage;
}

void SaveMigration::MergeCompletedRunProgress() {
    for (const CardsData& card : _content.cards.cardsData) {
        auto* state = FindRecord(_save.cardsData, &CardSaveData::cardType, card.cardType);
        const auto* old = FindRecord(_oldSave.cardsData, &CardSaveData::cardType, card.cardType);
        if (state && old) {
            // The better level of the two runs wins, within the card's limit: levels 4 and 6 with
            // a `maxLevel` of 5 give 5. `std::clamp` needs a `maxLevel` of at least 0.
            state->level = std::clamp(std::max(state->level, old->level), 0, card.maxLevel);
            state->isPurchased |= old->isPurchased;
        }
    }
    // Only the purchase is carried over; use counts and blocking stay those of the current run.
    for (const Skill& skill : _content.skills.skills) {
        auto* state = FindRecord(_save.skillsData, &SkillsData::id, skill.id);
        const auto* old = FindRecord(_oldSave.skillsData, &SkillsData::id, skill.id);
        if (state && old)
            state->isPurchased |= old->isPurchased;
    }
    // Slots are paired by position up to the shorter list: with 3 and 2 slots, the first two are
    // merged. The card placed in a slot is not taken over.
    for (std::size_t slot = 0; slot < std::min(_save.cardSlotsData.size(), _oldSave.cardSlotsData.size()); ++slot)
        _save.cardSlotsData[slot].isPurchased |= _oldSave.cardSlotsData[slot].isPurchased;
}
