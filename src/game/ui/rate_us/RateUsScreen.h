#pragma once

#include "engine/assets/Picture.h"
#include "game/ui/ScreenBase.h"

/// Asks for one to five stars. The answer goes to analytics only, and ends the asking for good. Runs on real time.
class RateUsScreen : public ScreenBase {
public:
    RateUsScreen(Node& node, const GameServices& services, ScreenType type);

    void Show(bool instant) override;

private:
    struct Star {
        Button* button;
        Image* image;
    };

    void BuildLayout();
    void OnEnable() override;
    void OnDisable() override;

    void Init();
    void StartPulse();
    void StopPulse();
    void FillCloseButton();
    /// The first `count` stars, one after the other.
    Motion PopStars(int count) const;
    void LightStars(int count);

    void OnCloseButtonClicked();
    void OnStarButtonClicked(int stars);
    void StoreRequestTime();
    /// 0 stands for no answer.
    void HideScreenWithResult(int result);

    Button* _closeButton = nullptr;
    Image* _closeImage = nullptr;
    std::vector<Star> _rateUsStarButtons;
    Picture _starActiveSprite;
    Picture _starInActiveSprite;

    Tween _starButtonsMainSequence;
    Tween _closeFill;
    /// Closing counts as a choice too.
    bool _isStarChosen = false;
};
