/*
 * Works out the battle's reward when shown, writes it into the labels, and on closing sends twice
 * that amount with the quit signal. Init settles the numbers; SetWinStatus, called afterwards,
 * picks the texts and plays the matching entrance. The outcome has no part in the sum.
 */
#include "game/ui/result/WinScreen.h"

#include "game/battle/level/LevelViewController.h"
#include "game/core/NumberFormatter.h"
#include "game/core/SharedData.h"
#include "game/signals/BattleSignals.h"
#include "game/signals/FlowSignals.h"
#include "game/signals/RefreshSignals.h"
#include "game/ui/kit/Buttons.h"
#include "game/ui/kit/Texts.h"

WinScreen::WinScreen(Node& node, const GameServices& services, ScreenType type) : ScreenBase(node, services, type) {
    BuildLayout();
    OnClick(*_closeButton, this, &WinScreen::OnCloseClicked);
}

void WinScreen::Show(bool instant) {
    Init();
    ScreenBase::Show(instant);
}

void WinScreen::SetWinStatus(bool isWin) {
    _isWin = isWin;
    UpdateTexts();
    if (isWin)
        PlayVictory();
    else
        PlayDefeat();
}

void WinScreen::OnEnable() {
    Listen<LocalizationChangedSignal>(this, &WinScreen::UpdateTexts);
}

void WinScreen::OnDisable() {
    // The rain and the crest move for ever, seen or not.
    _backStage->DestroyChildren();
    _frontStage->DestroyChildren();
}

void WinScreen::Init() {
    // A reference, since the reward replaces the collected amount below. So this must run once per
    // battle: with a profit of 1.5, 100 coins become 150, and a second run would make them 225.
    int& collected = _services.sharedData.LevelController->AmountCoinsCollectedBattle;
    const float profit = _services.sharedData.GetCurrentCardProfit(CardType::WinCoinsMultiplier);
    _reward = BattleReward::Of(collected, FirstEnemyDrop(), profit);
    collected = _reward.coins;

    // A card whose share rounds to nothing would leave the pill without an amount.
    _cardMultiplierBonusContainer->SetActive(_reward.cardBonus > 0);
    _cardMultiplierBonusText->SetText("+" + NumberFormatter::FormatNumber(_reward.cardBonus));
    _amountCollectText->SetText(
        fmt::format("{}{} {}", Emoji::CoinDark, NumberFormatter::FormatNumber(_reward.coins), Emoji::Double));
    Fire(CoinCollectedBattleSignal{.TotalCoinsCollectedInBattle = _reward.coins});
    _closeButton->SetInteractable(true);
}

int WinScreen::FirstEnemyDrop() const {
    const SharedData& sharedData = _services.sharedData;
    // Looks up the enemy's stage, not the player's. Its list of characters must not be empty, as
    // front() is read unchecked.
    const LevelStage& stage = sharedData.CurrentStages()[sharedData.CurrentTimeLineSaveData().enemyStageId];
    return sharedData.CharacterData(stage.characters.front()).drop;
}

void WinScreen::UpdateTexts() {
    _titleLabel->SetText(Localize(_isWin ? "result.victory" : "result.defeat"));
    _messageLabel->SetText(Localize(_isWin ? "result.victory.message" : "result.defeat.message"));
}

void WinScreen::OnCloseClicked() {
    // Locked before the signal goes out, so that a second tap cannot send the reward again. Init
    // unlocks it for the next showing.
    TurnOffButtons();
    PlaySound(SoundType::CloseButtonClick);
    // The label shows the amount before doubling: a reward of 150 is sent as 300.
    Fire(QuitBattleSignal{_reward.Credited()});
}

void WinScreen::TurnOffButtons() {
    _closeButton->SetInteractable(false);
}
