#pragma once

#include "engine/base/Subscription.h"
#include "engine/base/Weak.h"
#include "engine/tasks/TaskScope.h"
#include "game/guidance/tutorial/LessonRules.h"

#include <map>

class AnalyticsService;
class DailyRewardService;
class GuidanceOverlay;
class TutorialTarget;

/// Walks a new player through the lessons. It only ever points: every other control stays usable, and a lesson that
/// the player walks away from is dropped and offered again at the next check.
class TutorialService {
public:
    TutorialService(const Content& content, SharedData& sharedData, SaveLoadService& saveLoadService,
                    AnalyticsService& analyticsService, const DailyRewardService& dailyRewardService,
                    SignalBus& signalBus, Scheduler& scheduler);

    void Init(GuidanceOverlay& overlay, const TutorialScreens& screens);
    void Dispose() { Reset(); }
    /// Ends the running lesson and every check that is waiting, with the save untouched.
    void Reset();

    /// Starts the next lesson if it is due after `delay` real seconds.
    void CheckTutorial(float delay);
    /// While blocked, a check starts nothing.
    void SetBlockTutorialStatus(bool isBlocked) { _isTutorialCheckBlocked = isBlocked; }
    bool IsLessonRunning() const { return _currentTutorialData != nullptr; }

    /// The first target to register keeps its id until it is destroyed.
    void RegisterTutorialTargetObject(const std::string& id, TutorialTarget& target);
    /// Null when no living target has the id.
    TutorialTarget* GetTutorialTargetObject(const std::string& id) const;

private:
    Task Check(float delay);
    bool IsCheckHeldBack() const { return IsLessonRunning() || _isTutorialCheckBlocked; }
    bool TryShowDailyRewardBeforeTutorial();
    /// Lasts for as long as the lesson does.
    Task StartTutorialWithId(int tutorialId);
    void BeginStep(std::size_t index);
    void EndActiveTutorial();
    void StopLesson();
    void MoveToNextLesson();

    const TutorialDataSO& _tutorial;
    SharedData& _sharedData;
    SaveLoadService& _saveLoadService;
    AnalyticsService& _analyticsService;
    const DailyRewardService& _dailyRewardService;
    SignalBus& _signalBus;
    LessonRules _rules;
    GuidanceOverlay* _overlay = nullptr;
    const TutorialScreens* _screens = nullptr;

    std::map<std::string, Weak<TutorialTarget>> _tutorialTargets;
    bool _isTutorialCheckBlocked = false;
    const TutorialData* _currentTutorialData = nullptr;
    std::size_t _currentTutorialStep = 0;
    Weak<TutorialTarget> _currentTutorialTarget;
    /// What ends the current step.
    Subscriptions _stepListeners;
    TaskScope _checks;
    TaskScope _lesson;
};
