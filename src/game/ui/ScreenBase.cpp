#include "game/ui/ScreenBase.h"

#include "engine/scene/NodeMotions.h"
#include "engine/widgets/TouchBlocker.h"
#include "game/signals/ScreenSignals.h"

namespace {

constexpr float FadeDuration = 0.5f;

} // namespace

void ScreenBase::Show(bool instant) {
    Node& node = GetNode();
    node.SetOpacity(instant ? 1 : 0);
    node.SetActive(true);
    if (!instant)
        _fadeIn = node.Play(RealTime, FadeTo(node, 1, FadeDuration));
}

void ScreenBase::Hide(bool instant, std::function<void()> onComplete) {
    if (instant)
        FinishHide(onComplete);
    else
        FadeOut(FadeDuration, std::move(onComplete));
}

void ScreenBase::Close() const {
    Fire(HideScreenSignal{_type});
}

void ScreenBase::FadeOut(float seconds, std::function<void()> onComplete) {
    Node& node = GetNode();
    // A second tap must neither confirm a popup again nor hit what lies behind it.
    _fadeBlocker = node.Create<TouchBlocker>("FadeBlocker", Fill()).GetNode();
    node.KillTweens();
    node.Play(RealTime, FadeTo(node, 0, seconds).OnComplete([this, onComplete] { FinishHide(onComplete); }));
}

void ScreenBase::FinishHide(const std::function<void()>& onComplete) {
    GetNode().KillTweens();
    SetActive(false);
    GetNode().SetOpacity(1);
    GetNode().SetTakesTouches(true);
    _isCovered = false;
    if (_fadeBlocker)
        _fadeBlocker->Destroy();
    if (onComplete)
        onComplete();
}

void ScreenBase::SetCovered(bool isCovered) {
    if (std::exchange(_isCovered, isCovered) == isCovered)
        return;
    Node& node = GetNode();
    _fadeIn.Kill();
    node.SetTakesTouches(!isCovered);
    node.SetOpacity(0);
    if (!isCovered)
        _fadeIn = node.Play(RealTime, FadeTo(node, 1, FadeDuration));
}
