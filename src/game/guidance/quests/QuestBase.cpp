/*
 * Runs one quest from its first count to its reward. Activation fills the panel and starts the
 * count, each counted signal raises the saved progress, and reaching the target ends the count.
 * The reward then waits for a tap.
 */
#include "game/guidance/quests/QuestBase.h"

#include "engine/scene/Node.h"
#include "game/content/HintIds.h"
#include "game/core/Amounts.h"
#include "game/core/SharedData.h"
#include "game/guidance/quests/QuestPanel.h"
#include "game/signals/HintSignals.h"
#include "game/signals/RefreshSignals.h"

QuestBase::QuestBase(QuestData questData, const QuestContext& context)
    : _questData(std::move(questData)), _context(context) {}

// Paid or given up, the first quest's reward is no longer there to point at.
QuestBase::~QuestBase() {
    if (QuestId() == 0)
        _context.signalBus.Fire(HideHintSignal{HintIds::QuestPanel});
}

void QuestBase::Activate(std::function<void()> onRewardGranted) {
    _rewardTap = _context.panel.TakeRewardClicked.Subscribe([this, onRewardGranted] {
        GiveReward();
        onRewardGranted();
    });
    _context.panel.Init(_questData, _context.questCountInStage, Progress());
    _context.panel.Show();
    // The saved progress may have reached the target in an earlier session; then nothing is
    // counted again.
    if (IsComplete())
        Complete();
    else
        _counting = StartCounting(_context.signalBus);
}

void QuestBase::Advance(int amount) {
    // With a target of 10 and progress 8, an amount of 5 gives 10, not 13.
    Progress() = std::min(SaturatingAdd(Progress(), amount), _questData.targetCount);
    _context.panel.UpdateProgress(Progress());
    if (IsComplete())
        Complete();
}

int& QuestBase::Progress() const {
    // Progress lives in the save, which has room for one quest at a time.
    return _context.sharedData.SaveData.currentQuestProgress;
}

void QuestBase::Complete() {
    // Further signals must not run completion again.
    _counting.Reset();
    if (QuestId() == 0 && _context.sharedData.SaveData.globalStage == 0)
        _context.signalBus.Fire(ShowHintSignal{HintIds::QuestPanel, _context.panel.HintObject()});
}

void QuestBase::GiveReward() {
    _rewardTap.Reset();
    _context.sharedData.SaveData.isFirstQuestCompleted = true;
    _context.sharedData.EarnCrystals(_questData.rewardCount);
    _context.signalBus.Fire<UpdateCurrencySignal>();
    _context.panel.Hide();
}
