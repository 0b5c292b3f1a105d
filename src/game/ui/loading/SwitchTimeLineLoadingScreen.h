#pragma once

#include "game/ui/ScreenBase.h"

class LoadingWipe;

/// Covers the move to the next timeline: a vortex opens among the stars and swallows the screen, then its light fades.
class SwitchTimeLineLoadingScreen : public ScreenBase {
public:
    /// Real seconds until the vortex fills the screen.
    static constexpr float EffectDuration = 2.5f;

    SwitchTimeLineLoadingScreen(Node& node, const GameServices& services, ScreenType type);

    /// Neither is ever instant.
    void Show(bool instant) override;
    void Hide(bool instant, std::function<void()> onComplete) override;

private:
    Node* _space = nullptr;
    Node* _starsImage = nullptr;
    Node* _loadingImage = nullptr;
    /// Closed, so that it covers the new level while that is made, until its light has faded a little.
    LoadingWipe* _afterglow = nullptr;
};
