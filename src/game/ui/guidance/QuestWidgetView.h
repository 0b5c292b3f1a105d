/*
 * Joins a view with the QuestPanel interface, through which a quest is set, advanced, shown and
 * hidden. Whether the quest is complete follows from the stored quest and progress, while whether
 * the reward is on offer follows from the running pulse.
 */
#pragma once

#include "game/content/QuestData.h"
#include "game/guidance/quests/QuestPanel.h"
#include "game/ui/View.h"

class ProgressBar;

/// The quest panel on the battle page. It turns green and pulses when the reward can be taken.
class QuestWidgetView : public View, public QuestPanel {
public:
    QuestWidgetView(Node& node, const GameServices& services);

    void Init(const QuestData& quest, int questCountInStage, int progress) override;
    void UpdateProgress(int newProgress) override;
    void Show() override;
    void Hide() override;
    Node& HintObject() const override { return GetNode(); }
    // Not the same as IsComplete: hiding a completed quest stops the pulse and so withdraws the
    // offer, while the progress stays at its target.
    bool OffersReward() const { return _completeAnimationSequence.IsActive(); }

private:
    void BuildLayout();
    void ShowCompleteLook(bool isComplete);

    bool IsComplete() const { return _progress >= _quest.targetCount; }
    void UpdateLocalization();
    void UpdateCompleteStatus();
    void StopPulse();
    void OnTakeRewardButtonClicked();

    Button* _takeRewardButton = nullptr;
    Image* _backImage = nullptr;
    Label* _questsOnStageProgressLabel = nullptr;
    Label* _questTargetAndProgressLabel = nullptr;
    Label* _rewardLabel = nullptr;
    ProgressBar* _progressBar = nullptr;
    Node* _claimPlate = nullptr;

    // A copy, so the quest passed to Init need not outlive the call.
    QuestData _quest;
    int _questCountInStage = 0;
    int _progress = 0;
    Tween _completeAnimationSequence;
    Tween _fade;
};
