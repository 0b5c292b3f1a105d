/*
 * Decides whether a lesson should wait, be skipped or start, and prepares the game for one that
 * starts. Judging only reads the save and the screens. The gift and the opening of buttons are
 * separate calls that change the save and send a signal to refresh what is shown.
 */
#include "game/guidance/tutorial/LessonRules.h"

#include "engine/base/SignalBus.h"
#include "game/content/Content.h"
#include "game/core/SaveLoadService.h"
#include "game/core/SharedData.h"
#include "game/guidance/tutorial/TutorialScreens.h"
#include "game/signals/RefreshSignals.h"

namespace {

using Verdict = LessonRules::Verdict;

// Counted by `playedTimes`, so the lesson waits until the third battle is recorded, however many
// coins there are.
constexpr int BattlesBeforeBuyingCharacter = 3;

Verdict StartIf(bool condition) {
    return condition ? Verdict::Start : Verdict::Wait;
}

} // namespace

LessonRules::LessonRules(const Content& content, SharedData& sharedData, SaveLoadService& saveLoadService,
                         SignalBus& signalBus)
    : _content(content), _sharedData(sharedData), _saveLoadService(saveLoadService), _signalBus(signalBus) {}

bool LessonRules::FitsGameState(const TutorialData& lesson) const {
    // Both sides are compared as truth values: a lesson that starts in battle needs a battle, and
    // any other start type needs there to be none.
    return _sharedData.InGame == (lesson.startType == TutorialStartType::OnGameStart);
}

Verdict LessonRules::Judge(const TutorialData& lesson, const TutorialScreens& screens) const {
    if (!FitsGameState(lesson))
        return Verdict::Wait;
    const SaveData& save = _sharedData.SaveData;
    switch (lesson.tutorialType) {
    case TutorialType::UpgradeMeatProduction:
        // The price alone isn't enough: at least one battle must have been played.
        return StartIf(_sharedData.CanUpgradeFoodGeneration() && save.playedTimes > 0);
    case TutorialType::BuyCharacter: return JudgeBuyCharacter();
    case TutorialType::Evolution: return StartIf(_sharedData.CanEvaluate());
    case TutorialType::SkillPurchase: return JudgeSkillPurchase(screens);
    case TutorialType::SkillUse: return StartIf(save.equippedSkillId >= 0);
    case TutorialType::TapPlay: break;
    }
    return Verdict::Start;
}

Verdict LessonRules::JudgeBuyCharacter() const {
    const std::vector<int>& owned = _sharedData.CurrentTimeLineSaveData().openedCharacters;
    // Who owns every unit can never buy one, and would wait for good for the next lesson, which opens evolution.
    const bool ownsAll = owned.size() >= _sharedData.CurStage().characters.size();
    if (_sharedData.SaveData.playedTimes < BattlesBeforeBuyingCharacter || !(_sharedData.CanBuyCharacter() || ownsAll))
        return Verdict::Wait;
    // Reached with enough coins for some unit or with all units owned. If the taught unit is open
    // already, there is nothing left to show.
    return _sharedData.IsCharacterOpened(TaughtCharacterOrder) ? Verdict::Skip : Verdict::Start;
}

Verdict LessonRules::JudgeSkillPurchase(const TutorialScreens& screens) const {
    const SaveData& save = _sharedData.SaveData;
    // Both are needed to skip: a player who bought the skill but hasn't equipped it still gets the
    // lesson.
    if (save.skillsData[TaughtSkillId].isPurchased && save.equippedSkillId == TaughtSkillId)
        return Verdict::Skip;
    // The skill must be open and its popup on show, so the lesson waits until both hold.
    return StartIf(screens.IsAnnouncingSkill(TaughtSkillId) &&
                   _sharedData.IsSkillOpened(_content.skills.skills[TaughtSkillId]));
}

void LessonRules::GiveWhatIsMissing(const TutorialData& lesson) {
    const SaveData& save = _sharedData.SaveData;
    if (lesson.tutorialType != TutorialType::SkillPurchase || save.skillsData[TaughtSkillId].isPurchased)
        return;
    // Widened before subtracting, so the difference can't overflow an int. A cost of 100 with 30
    // crystals held leaves 70 to give; with 100 or more held nothing is given, which also makes a
    // repeated call harmless.
    const std::int64_t missing = std::int64_t{_content.skills.skills[TaughtSkillId].purchaseCost} - save.crystals;
    if (missing <= 0)
        return;
    _sharedData.EarnCrystals(missing);
    _saveLoadService.SaveData();
    _signalBus.Fire<UpdateCurrencySignal>();
}

void LessonRules::CheckBottomButtonsUnlock(const TutorialData& lesson) {
    using Page = MainMenuSubScreenType;
    // A page can only be reached through its button in the bottom row, so both are opened together
    // and saved.
    const auto open = [this](MainButtonType tab, Page page) {
        _sharedData.OpenBottomMainButtonWithType(tab);
        _sharedData.OpenBottomSubButtonWithType(page);
        _saveLoadService.SaveData();
    };
    switch (lesson.tutorialType) {
    case TutorialType::UpgradeMeatProduction: open(MainButtonType::BaseUpgrades, Page::BaseUpgrade); break;
    case TutorialType::BuyCharacter: open(MainButtonType::Upgrades, Page::Upgrades); break;
    // Opens a page alone, as the lesson on buying units has opened the tab `Upgrades`.
    case TutorialType::Evolution: _sharedData.OpenBottomSubButtonWithType(Page::Evolution); break;
    case TutorialType::SkillPurchase: open(MainButtonType::Shop, Page::Skills); break;
    case TutorialType::SkillUse:
    // These lessons open nothing, so they leave before the refresh signal.
    case TutorialType::TapPlay: return;
    }
    // Also for a sub-tab alone: its row may be on show already, left there by the lesson before.
    _signalBus.Fire<UpdateBottomButtonsOpenStatusSignal>();
}
