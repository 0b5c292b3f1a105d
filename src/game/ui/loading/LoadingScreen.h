#pragma once

#include "game/ui/ScreenBase.h"

class LoadingWipe;

/// The wipe that covers a change of level: a circle closes on the middle, and the black fades away afterwards.
/// Only the start-up shows it instantly, and then it carries the logo.
class LoadingScreen : public ScreenBase {
public:
    /// Real seconds until the screen is covered.
    static constexpr float ScaleDuration = 0.7f;

    LoadingScreen(Node& node, const GameServices& services, ScreenType type);

    void Show(bool instant) override;
    /// Always fades.
    void Hide(bool instant, std::function<void()> onComplete) override;

private:
    LoadingWipe& _wipe;
    Image& _logo;
};
