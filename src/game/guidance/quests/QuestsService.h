#pragma once

#include "engine/tasks/TaskScope.h"
#include "game/guidance/quests/QuestBase.h"

class DateTimeService;
class SaveLoadService;
struct LevelStage;
struct LevelTimeLinesDataSO;

/// Runs the stage's daily quests one after the other. The chain starts again on a new day and after an evolution.
class QuestsService {
public:
    QuestsService(const LevelTimeLinesDataSO& timeLines, SharedData& sharedData, SaveLoadService& saveLoadService,
                  const DateTimeService& dateTimeService, SignalBus& signalBus, Scheduler& scheduler);

    void Init(QuestPanel& panel);
    void Dispose();

    /// On every level build: starts the current quest unless it is running.
    void CheckQuests();
    /// The current quest starts from nothing at the next level build. The caller saves.
    void SwitchTimeline();
    /// Ends the live quest, and calls off one that is about to start.
    void DisposeActiveQuest();
    /// As `DisposeActiveQuest`, and takes the panel away.
    void Reset();

private:
    /// The first timeline's quests serve every timeline.
    const LevelStage& CurrentLevelStage() const;
    void PickQuest(int id);
    void ActivateCurrentQuest();
    std::unique_ptr<QuestBase> CreateQuest(const QuestData& questData) const;
    void OnRewardGranted();
    void StartQuestWithId(int id);
    void OnStageEvaluate();

    const LevelTimeLinesDataSO& _timeLines;
    SharedData& _sharedData;
    SaveLoadService& _saveLoadService;
    const DateTimeService& _dateTimeService;
    SignalBus& _signalBus;
    QuestPanel* _panel = nullptr;

    std::unique_ptr<QuestBase> _activeQuest;
    TaskScope _nextQuest;
    Subscription _evolution;
};
