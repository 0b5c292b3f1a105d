#pragma once

#include "game/ui/main_menu/MainMenuSubScreenBase.h"

class CoinsCollected;
class FightSplash;
class RewardedMeatButton;

/// The home page, which stays shown during a battle: Play before it, the coin counter and the food offer in it.
/// All its waits and tweens run on real time.
class BattleSubScreen : public MainMenuSubScreenBase {
public:
    /// Seconds from the end of a load until Play pops in.
    static constexpr float PlayButtonShowDelay = 2;

    BattleSubScreen(Node& node, const GameServices& services);

    void Hide() override;
    void ShowPlayButtonWithAnimation(float delay);
    /// Makes way for a popup, until `RestorePlayButton`.
    void HidePlayButtonTemporarily();
    void RestorePlayButton();

    Button& PlayButton() const { return *_playButton; }
    CoinsCollected& CoinCounter() const { return *_coinsCollected; }

private:
    void BuildLayout();
    void Init() override;
    void OnEnable() override;

    void OnPlayButtonClicked();
    void HidePlayButtonWithAnimation();
    void PutPlayButtonAway();
    Task AfterPlayButtonClickedDelayedActions();
    void InitRewardedMeatButton();
    void OnRewardedMeatButtonClicked();

    Button* _playButton = nullptr;
    RewardedMeatButton* _rewardedMeatButton = nullptr;
    CoinsCollected* _coinsCollected = nullptr;
    Button* _endGameResetButton = nullptr;
    FightSplash* _fightSplash = nullptr;

    Tween _showRewardedMeatButtonTween;
    Tween _playButtonTween;
    bool _isPlayButtonHiddenByOverlay = false;
};
