/*
 * Covers the view by closing a wipe and uncovers it by fading the fill, both on real time and on
 * the screen's own node. An instant start turns the logo on, and Hide reads from the logo whether
 * to hold the picture first.
 */
#include "game/ui/loading/LoadingScreen.h"

#include "engine/widgets/TouchBlocker.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/loading/LoadingWipe.h"

namespace {

constexpr float FadeOutDuration = 0.5f;
/// Loading takes no time to speak of, so the logo is held while the camera moves and input is blocked anyway.
constexpr float LogoSeconds = 0.9f;

} // namespace

LoadingScreen::LoadingScreen(Node& node, const GameServices& services, ScreenType type)
    : ScreenBase(node, services, type), _wipe(node.Add<LoadingWipe>()),
      _logo(node.Create<Image>("Logo", Centered({0, 40}, {640, 420}), UiPicture(node, "logo"))) {
    node.Add<TouchBlocker>();
}

void LoadingScreen::Show(bool instant) {
    // The last fade left the fill transparent, so it is made solid again.
    _wipe.fillColor = Black;
    _wipe.maskScale = instant ? 0 : 1;
    _logo.SetActive(instant);
    _logo.SetAlpha(1);
    SetActive(true);
    if (!instant)
        GetNode().Play(RealTime, Progress(ScaleDuration, Ease::Linear, [this](float t) { _wipe.maskScale = 1 - t; }));
}

void LoadingScreen::Hide(bool, std::function<void()> onComplete) {
    // A closing still under way would go on opening and shutting the hole during the fade.
    GetNode().KillTweens();
    _wipe.maskScale = 0;
    const Motion fade = Progress(FadeOutDuration, Ease::Linear, [this](float t) {
        _wipe.fillColor.a = 1 - t;
        _logo.SetAlpha(1 - t);
    });
    // With the logo, uncovering takes 0.9 + 0.5 = 1.4 seconds, otherwise 0.5.
    GetNode().Play(RealTime, fade.Delayed(_logo.IsActive() ? LogoSeconds : 0).OnComplete([this, onComplete] {
        FinishHide(onComplete);
    }));
}
