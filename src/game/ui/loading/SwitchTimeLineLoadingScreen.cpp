/*
 * Covers a move with a vortex that grows and turns before the stars, then swaps that scenery for a
 * pale fill and fades the fill out. Show puts back each value that the animation changes, so the
 * same nodes can serve again. The motions are played on the screen's own node, so Hide stops them
 * with one call.
 */
#include "game/ui/loading/SwitchTimeLineLoadingScreen.h"

#include "engine/scene/NodeMotions.h"
#include "engine/widgets/TouchBlocker.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/loading/LoadingWipe.h"

namespace {

constexpr float StartScale = 0.55f;
// The vortex is 900 units wide, so it grows from 495 to 8100.
constexpr float EndScale = 9;
constexpr float RotationAngle = -175;
constexpr float StarsStartScale = 1;
constexpr float StarsEndScale = 1.7f;
constexpr float FadeOutDuration = 0.8f;
/// The colour of the vortex's heart.
constexpr Color Light = Rgb(0xfff8e0);

} // namespace

SwitchTimeLineLoadingScreen::SwitchTimeLineLoadingScreen(Node& node, const GameServices& services, ScreenType type)
    : ScreenBase(node, services, type) {
    node.Add<TouchBlocker>();
    _space = &node.Create<Image>("BlackBackImage", Fill(), Rgb(0x0b0718)).GetNode();
    _starsImage =
        &_space->Create<Image>("StarsImage", Fill(), UiPicture(node, "time_travel/stars"), ImageFit::Cover).GetNode();
    _loadingImage =
        &_space->Create<Image>("LoadingImage", Centered({0, 0}, {900, 900}), UiPicture(node, "time_travel/vortex"))
             .GetNode();
    // Its mask stays at the default of 0, so it fills its whole rectangle without a hole.
    _afterglow = &node.Create<LoadingWipe>("Afterglow", Fill());
}

void SwitchTimeLineLoadingScreen::Show(bool) {
    _loadingImage->SetScale(StartScale);
    _loadingImage->SetRotation(0);
    _starsImage->SetScale(StarsStartScale);
    _space->SetActive(true);
    _afterglow->GetNode().SetActive(false);
    SetActive(true);
    GetNode().Play(RealTime, Together(ScaleTo(*_loadingImage, EndScale, EffectDuration, Ease::InCubic),
                                      RotateTo(*_loadingImage, RotationAngle, EffectDuration, Ease::InCubic),
                                      ScaleTo(*_starsImage, StarsEndScale, EffectDuration, Ease::OutCubic)));
}

void SwitchTimeLineLoadingScreen::Hide(bool, std::function<void()> onComplete) {
    GetNode().KillTweens();
    _space->SetActive(false);
    // Also brings back the full alpha, which the last fade took to 0.
    _afterglow->fillColor = Light;
    _afterglow->GetNode().SetActive(true);
    // The easing is fast at first: after 0.4 of the 0.8 seconds t is 0.75, which leaves an alpha
    // of 0.25.
    const Motion fade = Progress(FadeOutDuration, Ease::OutQuad, [this](float t) { _afterglow->fillColor.a = 1 - t; });
    GetNode().Play(RealTime, fade.OnComplete([this, onComplete] { FinishHide(onComplete); }));
}
