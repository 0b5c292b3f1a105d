/*
 * Fades a screen in and out and lets a popup's dim stand while the rest of it is hidden. The dim
 * is the direct child named `PopupDimName`; `_hiddenParts` notes the opacity that the other
 * children go back to, and `_fadeIn` holds the running fade so that a cover can stop it. Each hide
 * ends in `FinishHide`, which resets all of this for the next show.
 */
#include "game/ui/ScreenBase.h"

#include "engine/scene/NodeMotions.h"
#include "engine/widgets/TouchBlocker.h"
#include "game/signals/ScreenSignals.h"
#include "game/ui/kit/PopupFrame.h"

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
    // A fade-in that still runs would pull the opacity up against this fade.
    node.KillTweens();
    node.Play(RealTime, FadeTo(node, 0, seconds).OnComplete([this, onComplete] { FinishHide(onComplete); }));
}

void ScreenBase::FinishHide(const std::function<void()>& onComplete) {
    GetNode().KillTweens();
    SetActive(false);
    GetNode().SetOpacity(1);
    GetNode().SetTakesTouches(true);
    _isCovered = false;
    RestoreHiddenParts();
    SetDimShown(true);
    if (_fadeBlocker)
        _fadeBlocker->Destroy();
    if (onComplete)
        onComplete();
}

void ScreenBase::SetCovered(bool isCovered) {
    // `UIService` repeats this call for shown popups whenever one comes or goes. Without the early
    // return, a popup that has just been shown would lose its own fade-in to `_fadeIn.Kill()`.
    if (std::exchange(_isCovered, isCovered) == isCovered)
        return;
    Node& node = GetNode();
    _fadeIn.Kill();
    node.SetTakesTouches(!isCovered);
    // The fade-in just killed may have left the whole screen half transparent, its dim included.
    node.SetOpacity(1);
    if (isCovered)
        HideAllButTheDim();
    else
        FadeInHiddenParts();
}

void ScreenBase::ShowOverStandingDim(float standingDim) {
    Node* dim = FindDim();
    if (!dim)
        return;
    _fadeIn.Kill();
    GetNode().SetOpacity(1);
    HideAllButTheDim();
    // It darkens on from where the dim that stood had got to, so that it neither jumps nor lightens.
    dim->SetOpacity(standingDim);
    // Noted with 1, not with the depth it has now, so that the shared fade takes it from, say, 0.4
    // to 1.
    _hiddenParts.emplace_back(*dim, 1.0f);
    FadeInHiddenParts();
}

void ScreenBase::SetDimShown(bool isShown) {
    if (Node* dim = FindDim())
        dim->SetActive(isShown);
}

float ScreenBase::ShownDim() const {
    // Both opacities count: a whole dim on a screen that has faded to 0.3 darkens by 0.3.
    const Node* dim = FindDim();
    return dim && dim->IsActive() && GetNode().IsActive() ? dim->Opacity() * GetNode().Opacity() : 0;
}

Node* ScreenBase::FindDim() const {
    for (Node* part : GetNode().Children())
        if (part->Name() == PopupDimName)
            return part;
    return nullptr;
}

void ScreenBase::HideAllButTheDim() {
    // Parts still hidden or fading in get their full opacity back first; otherwise a passing value
    // such as 0.2 would be noted as the one to return to.
    RestoreHiddenParts();
    for (Node* part : GetNode().Children())
        if (part->Name() != PopupDimName) {
            _hiddenParts.emplace_back(*part, part->Opacity());
            part->SetOpacity(0);
        }
}

void ScreenBase::FadeInHiddenParts() {
    Motion fadeIn;
    for (const auto& [part, opacity] : _hiddenParts)
        if (part)
            fadeIn.Insert(0, FadeTo(*part, opacity, FadeDuration));
    // The notes stay until the fade ends, so that a cover or hide midway can still restore the
    // full values.
    _fadeIn = GetNode().Play(RealTime, std::move(fadeIn).OnComplete([this] { _hiddenParts.clear(); }));
}

void ScreenBase::RestoreHiddenParts() {
    for (const auto& [part, opacity] : _hiddenParts)
        if (part)
            part->SetOpacity(opacity);
    _hiddenParts.clear();
}
