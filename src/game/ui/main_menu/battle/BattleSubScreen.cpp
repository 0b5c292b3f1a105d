/*
 * Runs the home page before and during a battle. A tap on Play pops the button out, fires
 * `StartGameSignal` and starts a task that plays the splash, waits for the wipe, then shows the
 * coin counter and sets up the food offer. Play also gives way to popups, and both ways of hiding
 * it end in `PutPlayButtonAway`. `_isPlayButtonHiddenByOverlay` tells them apart, so that
 * `RestorePlayButton` brings back only a button that a popup put away.
 */
#include "game/ui/main_menu/battle/BattleSubScreen.h"

#include "engine/scene/NodeMotions.h"
#include "game/core/Amounts.h"
#include "game/core/SharedData.h"
#include "game/signals/AdsSignals.h"
#include "game/signals/BattleSignals.h"
#include "game/signals/FlowSignals.h"
#include "game/signals/RefreshSignals.h"
#include "game/signals/ScreenSignals.h"
#include "game/ui/main_menu/battle/CoinsCollected.h"
#include "game/ui/main_menu/battle/FightSplash.h"
#include "game/ui/main_menu/battle/RewardedMeatButton.h"

namespace {

constexpr int FirstBattleWithMeatOffer = 3;

/// Real seconds until food is offered again in a battle.
float MeatOfferRest(int adsWatched) {
    // The rest grows with each ad: 7 seconds after the first, 9 after the second, 11 after the
    // third.
    return 5 + 2.0f * static_cast<float>(adsWatched);
}

} // namespace

BattleSubScreen::BattleSubScreen(Node& node, const GameServices& services) : MainMenuSubScreenBase(node, services) {
    BuildLayout();
    OnClick(*_playButton, this, &BattleSubScreen::OnPlayButtonClicked);
    OnClick(*_rewardedMeatButton, this, &BattleSubScreen::OnRewardedMeatButtonClicked);
    OnClick(*_endGameResetButton, [this] { Fire(ShowScreenSignal{ScreenType::EndGameReset}); });
    AddTutorialTarget("TapOnPlayButton", *_playButton);
}

// `Init` does not touch the coin counter, so it has to be hidden here or it would still be on when
// the page is next shown. Killing the wait keeps the food button from being switched on later.
void BattleSubScreen::Hide() {
    _coinsCollected->Hide();
    _showRewardedMeatButtonTween.Kill();
    MainMenuSubScreenBase::Hide();
}

// Expects the button to be active already, by `Init` or `RestorePlayButton`. The old tween is
// killed before the scale is set to 0, as it drives the same scale.
void BattleSubScreen::ShowPlayButtonWithAnimation(float delay) {
    Node& button = _playButton->GetNode();
    _playButtonTween.Kill();
    _isPlayButtonHiddenByOverlay = false;
    _playButton->SetInteractable(false);
    button.SetScale(0);

    // It takes a tap as soon as it starts to grow in, as nothing tells a player that a button in sight is not ready
    // yet; the first lesson's frame grows in with it.
    const auto takeTaps = [this] { _playButton->SetInteractable(true); };
    _playButtonTween = button.Play(
        RealTime, Sequence(Interval(delay), Callback(takeTaps), ScaleTo(button, 1.1f, 0.3f), ScaleTo(button, 1, 0.2f)));
}

// An inactive button, as during a battle or once the game is completed, leaves the flag unset, so
// the later `RestorePlayButton` does nothing.
void BattleSubScreen::HidePlayButtonTemporarily() {
    if (!_playButton->IsActive())
        return;
    _isPlayButtonHiddenByOverlay = true;
    if (IsEnabled() && _playButton->GetNode().Scale().x > 0.01f) {
        HidePlayButtonWithAnimation();
        return;
    }
    // With the page disabled or the button still at scale 0 there is nothing to pop out. A waiting
    // pop-in must still be killed, or it would go on behind the popup.
    _playButtonTween.Kill();
    PutPlayButtonAway();
}

void BattleSubScreen::RestorePlayButton() {
    if (!_isPlayButtonHiddenByOverlay)
        return;
    // The popup may close while the button is still popping out. The call below kills that tween,
    // whose end would put the button away again.
    _playButton->SetActive(true);
    ShowPlayButtonWithAnimation(0);
}

void BattleSubScreen::Init() {
    _isPlayButtonHiddenByOverlay = false;
    // Exactly one of these two is on, as both take the same place in the layout.
    _playButton->SetActive(!Save().isGameCompleted);
    _endGameResetButton->SetActive(Save().isGameCompleted);
    _rewardedMeatButton->SetActive(false);
}

void BattleSubScreen::OnEnable() {
    Listen<CoinCollectedBattleSignal>(_coinsCollected, &CoinsCollected::UpdateCoinsCollectedText);
    Listen<UpdateMeatRewardButtonStatusSignal>(this, &BattleSubScreen::InitRewardedMeatButton);
}

void BattleSubScreen::OnPlayButtonClicked() {
    // The pop-out makes the button non-interactable at once, so a second tap during its half
    // second cannot start another battle.
    if (!_playButton->IsInteractable())
        return;
    HidePlayButtonWithAnimation();
    PlaySound(SoundType::UiClick);
    Fire<StartGameSignal>();
    _tasksWhileEnabled.Start(AfterPlayButtonClickedDelayedActions());
}

void BattleSubScreen::HidePlayButtonWithAnimation() {
    Node& button = _playButton->GetNode();
    const Motion popOut = Sequence(ScaleTo(button, 1.1f, 0.2f), ScaleTo(button, 0, 0.3f, Ease::InQuad));
    _playButtonTween.Kill();
    _playButton->SetInteractable(false);
    _playButtonTween = button.Play(RealTime, popOut.OnComplete([this] { PutPlayButtonAway(); }));
}

void BattleSubScreen::PutPlayButtonAway() {
    _playButton->SetActive(false);
    // `Init` brings the button back as it is left here, even when its pop-in was cut short.
    _playButton->GetNode().SetScale(1);
    _playButton->SetInteractable(true);
}

Task BattleSubScreen::AfterPlayButtonClickedDelayedActions() {
    // The battle is counted only when it starts, behind the wipe.
    _fightSplash->Play(SaturatingAdd(Save().playedTimes, 1));
    co_await RealSeconds(StartGameSignal::WipeSeconds);
    _coinsCollected->Show();
    InitRewardedMeatButton();
}

// Runs when a battle starts and again at each status signal. It first drops the wait and hides the
// button, so a repeated signal restarts the rest instead of adding a second one.
void BattleSubScreen::InitRewardedMeatButton() {
    _showRewardedMeatButtonTween.Kill();
    _rewardedMeatButton->SetActive(false);
    // With `playedTimes` at 2 there is no offer; from 3 on there is.
    if (Save().playedTimes < FirstBattleWithMeatOffer)
        return;

    _rewardedMeatButton->Init(_services.sharedData.MeatRewardedBonus());
    const auto show = [this] { _rewardedMeatButton->SetActive(true); };
    if (const int watched = _services.sharedData.UsedMeatRewardedBonusInOneRound; watched == 0)
        show();
    else
        _showRewardedMeatButtonTween = GetNode().Play(RealTime, Interval(MeatOfferRest(watched)).OnComplete(show));
}

void BattleSubScreen::OnRewardedMeatButtonClicked() {
    Fire(ShowRewardedSignal{{RewardedAdPlacementType::Meat, _services.sharedData.MeatRewardedBonus()}});
}
