/*
 * Shows the current stage next to the following one and, for a price in coins, moves the save on
 * to it. Init fills the stage cards, the price and the difficulty from the save. A successful
 * press changes and writes the save, then fires signals; it does not rebuild the stage cards
 * itself, which happens when ReInitEvolutionSubScreenSignal arrives.
 */
#include "game/ui/main_menu/evolution/EvolutionSubScreen.h"

#include "game/core/DateTimeService.h"
#include "game/core/NumberFormatter.h"
#include "game/core/SharedData.h"
#include "game/services/analytics/AnalyticsService.h"
#include "game/signals/FlowSignals.h"
#include "game/signals/RefreshSignals.h"
#include "game/signals/SkillSignals.h"
#include "game/ui/kit/Buttons.h"
#include "game/ui/kit/Texts.h"
#include "game/ui/main_menu/evolution/StageContainer.h"

namespace {

/// Only for show: no rule of the battle uses it.
float DifficultyOf(int timeLineId) {
    // Every id but 1 and 2 shows 1.0.
    return timeLineId == 1 ? 1.1f : timeLineId == 2 ? 1.2f : 1.0f;
}

} // namespace

EvolutionSubScreen::EvolutionSubScreen(Node& node, const GameServices& services)
    : MainMenuSubScreenBase(node, services) {
    BuildLayout();
    OnClick(*_evaluateButton, this, &EvolutionSubScreen::OnEvaluateClicked);
    AddTutorialTarget("TapOnEvolveButton", *_evaluateButton);
}

void EvolutionSubScreen::Init() {
    const SharedData& sharedData = _services.sharedData;
    const bool hasNext = sharedData.HasNextStage();

    _nextStageContainer->SetActive(hasNext);
    _betweenContainer->SetActive(hasNext);
    _evaluateBlock->SetActive(hasNext);
    _lastStageLabel->SetActive(!hasNext);

    // Each card readies the picture that an evolution would put on it.
    const std::vector<LevelStage>& stages = sharedData.CurrentStages();
    // Gives null past the last stage. With 5 stages and the player on stage 3, the next is stage 4
    // and the one after it, 5, is null.
    const auto stageAt = [&](int id) { return id < std::ssize(stages) ? &stages[id] : nullptr; };
    const int current = sharedData.CurrentTimeLineSaveData().playerStageId;
    _curStageContainer->Init(sharedData.CurStage(), stageAt(current + 1));
    if (hasNext) {
        // Indexed without a check, relying on HasNextStage.
        const LevelStage& next = stages[current + 1];
        _nextStageContainer->Init(next, stageAt(current + 2));
        // Kept in a field so that UpdatePrice can compare it with the coins on each currency
        // change without another Init.
        _evolutionCost = next.cost;
        UpdatePrice();
    }
    UpdateDifficulty();
}

void EvolutionSubScreen::OnEnable() {
    Listen<LocalizationChangedSignal>(this, &EvolutionSubScreen::OnLocalizationChanged);
    Listen<UpdateCurrencySignal>(this, &EvolutionSubScreen::UpdatePrice);
    Listen<ReInitEvolutionSubScreenSignal>([this] {
        // Init goes first, so the card that celebrates already shows the new stage.
        Init();
        _curStageContainer->Celebrate();
    });
}

void EvolutionSubScreen::UpdatePrice() {
    _evaluateButton->SetPrice(WithEmoji(Emoji::CoinDark, NumberFormatter::FormatNumber(_evolutionCost)),
                              Save().coins >= _evolutionCost);
}

void EvolutionSubScreen::UpdateDifficulty() {
    _difficultyLabel->SetText(
        fmt::format("{} x {}", Localize("Difficulti"),
                    NumberFormatter::FormatFixed(DifficultyOf(Save().currentTimeLineId), 1, Language())));
}

void EvolutionSubScreen::OnLocalizationChanged() {
    _curStageContainer->UpdateLocalization();
    _nextStageContainer->UpdateLocalization();
    UpdateDifficulty();
}

void EvolutionSubScreen::OnEvaluateClicked() {
    SharedData& sharedData = _services.sharedData;
    // A refused press only makes a sound; the save stays as it was.
    if (!sharedData.CanEvaluate()) {
        PlaySound(SoundType::BlockedButtonClick);
        return;
    }
    PlaySound(SoundType::BuyClick);
    AdvanceSaveToNextStage();
    // Sent after the stage has advanced but before WriteSave, so whatever a listener changes in
    // the save right away is written too.
    Fire<CheckSkillsUnlockSignal>();
    Save().stageTry = -1;
    WriteSave();

    // From here on listeners find the new stage in the save. That includes those of
    // BeforeStageEvaluateSignal, which precedes only StageEvaluateSignal.
    Fire<UpdateCurrencySignal>();
    Fire<BeforeStageEvaluateSignal>();
    Fire<StageEvaluateSignal>();
    Fire<UpdateAlertImagesSignal>();
    _services.analyticsService.SendCustomAnalyticsEvent("evolution", fmt::format("Stage id: {}", Save().globalStage));
    sharedData.ArmRateUsIfDue(_services.dateTimeService.GetTimeStamp());
}

// Checks neither the price nor that a next stage exists, so call it only after CanEvaluate has
// agreed. It changes the save in memory and leaves the writing to the caller.
void EvolutionSubScreen::AdvanceSaveToNextStage() {
    LevelTimeLineSaveData& timeLine = _services.sharedData.CurrentTimeLineSaveData();
    ++timeLine.playerStageId;
    // Progress made within the old stage starts over: enemies, upgrades and tries go back to 0,
    // and only character 0 stays open.
    timeLine.enemyStageId = 0;
    timeLine.hasFoughtEqualStageEnemy = false;
    timeLine.openedCharacters = {0};
    timeLine.gainResourceUpgradeLevel = 0;
    timeLine.stageBaseLevel = 0;
    timeLine.stageTryCount = 0;

    SaveData& save = Save();
    const std::int64_t now = _services.dateTimeService.GetTimeStamp();
    // Takes all the coins, not just the price: 500 coins at a cost of 300 leave 0, not 200.
    save.coins = 0;
    // A cheat can have put it at the timeline's end already, and tables are indexed by it.
    save.globalStage = std::min(save.globalStage + 1, _services.sharedData.LastGlobalStageOfTimeLine());
    save.currentQuestId = 0;
    save.currentQuestProgress = 0;
    _services.dateTimeService.StampDailyAllowance(save.lastQuestPickedTime);
    _services.sharedData.RestartDailyPlayCount(now);
}
