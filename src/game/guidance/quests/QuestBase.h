#pragma once

#include "engine/base/SignalBus.h"
#include "game/content/QuestData.h"

class QuestPanel;
class SharedData;

/// What every quest works with.
struct QuestContext {
    QuestPanel& panel;
    int questCountInStage;
    SignalBus& signalBus;
    SharedData& sharedData;
};

/// One live quest: it counts a signal into the save, shows on the panel, and pays when the panel is tapped.
class QuestBase {
public:
    QuestBase(QuestData questData, const QuestContext& context);
    QuestBase(const QuestBase&) = delete;
    virtual ~QuestBase();

    int QuestId() const { return _questData.id; }
    /// `onRewardGranted` may destroy the quest.
    void Activate(std::function<void()> onRewardGranted);

protected:
    /// Subscribes to what this kind of quest counts, with a handler that calls `Advance`.
    virtual Subscription StartCounting(SignalBus& signalBus) = 0;
    void Advance(int amount = 1);

private:
    int& Progress() const;
    bool IsComplete() const { return Progress() >= _questData.targetCount; }
    void Complete();
    void GiveReward();

    QuestData _questData;
    QuestContext _context;
    Subscription _counting;
    Subscription _rewardTap;
};
