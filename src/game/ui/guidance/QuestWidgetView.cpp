/*
 * Shows one quest with its progress and offers its reward. Init stores the quest and passes on to
 * UpdateProgress, which redraws the bar, the texts and the completed look together. The stored
 * values let a language change redraw the texts alone. A tap on a completed quest only raises
 * TakeRewardClicked; the panel grants nothing itself.
 */
#include "game/ui/guidance/QuestWidgetView.h"

#include "engine/scene/NodeMotions.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "game/core/NumberFormatter.h"
#include "game/ui/kit/Texts.h"

namespace {

constexpr float FadeSeconds = 0.3f;

} // namespace

QuestWidgetView::QuestWidgetView(Node& node, const GameServices& services) : View(node, services) {
    BuildLayout();
    OnClick(*_takeRewardButton, this, &QuestWidgetView::OnTakeRewardButtonClicked);
    _whileAlive += services.localization.Changed.Subscribe([this] {
        // A panel that is not active skips this; its texts are written again by the next Init or
        // UpdateProgress.
        if (IsActive())
            UpdateLocalization();
    });
}

void QuestWidgetView::Init(const QuestData& quest, int questCountInStage, int progress) {
    _quest = quest;
    _questCountInStage = questCountInStage;
    _rewardLabel->SetText(fmt::format("{}{}", Emoji::CrystalDark, quest.rewardCount));
    UpdateProgress(progress);
    _progressBar->SetFill(_progressBar->FillAmount());
}

void QuestWidgetView::UpdateProgress(int newProgress) {
    // Progress past the target is cut off: 12 of 10 shows as 10/10 and still counts as complete.
    _progress = std::min(newProgress, _quest.targetCount);
    _progressBar->UpdateBar(static_cast<float>(_progress), 0, static_cast<float>(_quest.targetCount));
    UpdateLocalization();
    UpdateCompleteStatus();
}

void QuestWidgetView::Show() {
    Node& node = GetNode();
    // A fade-out still running would switch the panel off at its end, after it had been shown
    // again.
    _fade.Kill();
    node.SetOpacity(0);
    SetActive(true);
    _fade = node.Play(RealTime, FadeTo(node, 1, FadeSeconds));
}

void QuestWidgetView::Hide() {
    Node& node = GetNode();
    // Ends the offer at once, although the panel stays active until the fade is over. Show does
    // not bring the pulse back; UpdateProgress does.
    StopPulse();
    _fade.Kill();
    _fade = node.Play(RealTime, FadeTo(node, 0, FadeSeconds).OnComplete([this] { SetActive(false); }));
}

void QuestWidgetView::UpdateLocalization() {
    _questsOnStageProgressLabel->SetText(
        fmt::format("{} {}/{}", Localize("quest.on_stage"), _quest.id, _questCountInStage));
    _questTargetAndProgressLabel->SetText(fmt::format("{} {}/{}", Localize(_quest.descriptionLocalizationKey),
                                                      NumberFormatter::FormatNumber(_progress),
                                                      NumberFormatter::FormatNumber(_quest.targetCount)));
}

void QuestWidgetView::UpdateCompleteStatus() {
    ShowCompleteLook(IsComplete());
    // Each update ends the old pulse first, so repeated updates of a completed quest do not leave
    // several loops on one scale.
    StopPulse();
    if (!IsComplete())
        return;
    Node& node = GetNode();
    // One round lasts 2 seconds: half a second up, half a second down and a second of rest.
    const Motion pulse = Sequence(ScaleTo(node, 1.1f, 0.5f), ScaleTo(node, 1.0f, 0.5f), Interval(1));
    _completeAnimationSequence = node.Play(RealTime, pulse.Loop(Motion::Forever));
}

void QuestWidgetView::StopPulse() {
    _completeAnimationSequence.Kill();
    // A pulse can be cut off at any size up to 1.1, so the scale is put back by hand.
    GetNode().SetScale(1);
}

void QuestWidgetView::OnTakeRewardButtonClicked() {
    // The button covers the whole panel at all times, so taps before completion arrive here too
    // and are ignored.
    if (IsComplete())
        TakeRewardClicked();
}
