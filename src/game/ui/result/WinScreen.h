#pragma once

#include "game/ui/ScreenBase.h"
#include "game/ui/result/BattleReward.h"

/// Ends every battle, won or lost: it shows the reward, and closing it leaves the battle with the coins.
class WinScreen : public ScreenBase {
public:
    WinScreen(Node& node, const GameServices& services, ScreenType type);

    void Show(bool instant) override;
    /// Call it once, right after showing the screen.
    void SetWinStatus(bool isWin);
    /// What closing the screen banks.
    int CreditedCoins() const { return _reward.Credited(); }

private:
    void BuildLayout();
    void PlayVictory();
    void PlayDefeat();

    void OnEnable() override;
    void OnDisable() override;
    void Init();
    int FirstEnemyDrop() const;
    void UpdateTexts();
    void OnCloseClicked();
    void TurnOffButtons();

    Node* _panel = nullptr;
    Label* _titleLabel = nullptr;
    Label* _messageLabel = nullptr;
    Label* _amountCollectText = nullptr;
    Node* _cardMultiplierBonusContainer = nullptr;
    Label* _cardMultiplierBonusText = nullptr;
    ThemedButton* _closeButton = nullptr;
    /// Hold the decorations of the current showing, behind the panel and in front of it.
    Node* _backStage = nullptr;
    Node* _frontStage = nullptr;

    BattleReward _reward;
    bool _isWin = false;
};
