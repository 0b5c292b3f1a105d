#pragma once

#include "game/ui/View.h"

/// The speed boost's offer, or its countdown.
class SpeedBoosterWidgetView : public View {
public:
    SpeedBoosterWidgetView(Node& node, const GameServices& services);

    Event<> OnActivateButtonPressed;

    /// Shows the countdown, or hides the whole widget.
    void UpdateActiveStatus(bool isActive);
    /// Shows the offer.
    void SetInActiveState();
    /// In seconds.
    void UpdateEstimateTime(int estimateTime);
    /// Draws the eye to the offer after a moment of game time.
    void ShowBounceAnimation();

private:
    void BuildLayout();
    void OnEnable() override;
    void OnDisable() override { StopBounce(); }
    void StopBounce();

    Node* _inActiveContainer = nullptr;
    Node* _activeContainer = nullptr;
    Button* _activateButton = nullptr;
    Label* _counterLabel = nullptr;
    int _estimateTime = 0;
};
