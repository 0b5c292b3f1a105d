/*
 * Runs two tweens on the built header, an endless turn of the swirl and a single reveal of the
 * ribbon, title and prizes. The laid-out pose is captured once, in the constructor, and each step
 * of the reveal is computed from it, so replaying or stopping halfway adds no drift.
 */
#include "game/ui/daily_reward/DailyRewardHeaderView.h"

#include "engine/scene/NodeMotions.h"

namespace {

constexpr float HoleRevolutionDuration = 16;
constexpr float RevealDuration = 4;
constexpr float RibbonStartWidthScale = 0.8f;
constexpr float TitleStartScale = 0.8f;
constexpr Vec2 TitleStartOffset{-60, 0};

} // namespace

DailyRewardHeaderView::DailyRewardHeaderView(Node& node) : Component(node) {
    BuildLayout();
    CaptureFinalState();
}

void DailyRewardHeaderView::Play() {
    Stop();
    _holeSpin->SetRotation(0);
    // A full turn ends looking as it began, so the linear loop has no visible seam.
    const Motion revolution = RotateTo(*_holeSpin, -360, HoleRevolutionDuration, Ease::Linear);
    _holeSpinTween = GetNode().Play(RealTime, revolution.Loop(Motion::Forever));

    // Puts the pieces in their starting pose at once, without waiting for the tween's first step.
    ShowReveal(0);
    _revealSequence =
        GetNode().Play(RealTime, Progress(RevealDuration, Ease::OutQuint, [this](float t) { ShowReveal(t); }));
}

void DailyRewardHeaderView::Stop() {
    _holeSpinTween.Kill();
    _revealSequence.Kill();
}

void DailyRewardHeaderView::CaptureFinalState() {
    _titleFinalPosition = _title->Position();
    for (FlyingItem& item : _flyingItems) {
        item.FinalPosition = item.rect->Position();
        item.FinalRotation = item.rect->Rotation();
    }
}

void DailyRewardHeaderView::ShowReveal(float progress) {
    // At progress 0.5 the title is still 30 to the left of its place and has a scale of 0.9.
    const float remaining = 1 - progress;
    _ribbon->SetScale({std::lerp(RibbonStartWidthScale, 1.0f, progress), 1});
    _title->SetPosition(_titleFinalPosition + TitleStartOffset * remaining);
    _title->SetScale(std::lerp(TitleStartScale, 1.0f, progress));
    for (const FlyingItem& item : _flyingItems) {
        item.rect->SetPosition(item.FinalPosition + item.startOffset * remaining);
        item.rect->SetRotation(item.FinalRotation * progress);
    }
}
