/*
 * Leads the player through the lessons in the order of the saved step. A check waits for a quiet
 * moment, asks the rules for a verdict and may start a lesson. The lesson then shows its steps one
 * by one, each ended by a tap, while a frame loop watches that it still fits. Finishing saves the
 * next step and checks again. `Init` must come before the first check, and targets must register
 * before their step begins.
 */
#include "game/guidance/tutorial/TutorialService.h"

#include "engine/base/SignalBus.h"
#include "engine/widgets/Button.h"
#include "game/content/Content.h"
#include "game/core/SaveLoadService.h"
#include "game/core/SharedData.h"
#include "game/guidance/GuidanceOverlay.h"
#include "game/guidance/tutorial/TutorialScreens.h"
#include "game/guidance/tutorial/TutorialTarget.h"
#include "game/services/analytics/AnalyticsService.h"
#include "game/services/daily_reward/DailyRewardService.h"
#include "game/signals/ScreenSignals.h"
#include "game/signals/SkillSignals.h"

#include <fmt/format.h>

TutorialService::TutorialService(const Content& content, SharedData& sharedData, SaveLoadService& saveLoadService,
                                 AnalyticsService& analyticsService, const DailyRewardService& dailyRewardService,
                                 SignalBus& signalBus, Scheduler& scheduler)
    : _tutorial(content.tutorial), _sharedData(sharedData), _saveLoadService(saveLoadService),
      _analyticsService(analyticsService), _dailyRewardService(dailyRewardService), _signalBus(signalBus),
      _rules(content, sharedData, saveLoadService, signalBus), _checks(scheduler), _lesson(scheduler) {}

void TutorialService::Init(GuidanceOverlay& overlay, const TutorialScreens& screens) {
    _overlay = &overlay;
    _screens = &screens;
}

void TutorialService::Reset() {
    // Pending checks go first, so none can start a lesson after this one is stopped.
    _checks.Cancel();
    StopLesson();
    _isTutorialCheckBlocked = false;
}

void TutorialService::RegisterTutorialTargetObject(const std::string& id, TutorialTarget& target) {
    // The first live target keeps the id; another takes it over only once that one is destroyed.
    if (Weak<TutorialTarget>& registered = _tutorialTargets[id]; !registered)
        registered = target;
}

TutorialTarget* TutorialService::GetTutorialTargetObject(const std::string& id) const {
    const auto found = _tutorialTargets.find(id);
    return found == _tutorialTargets.end() ? nullptr : found->second.Get();
}

void TutorialService::CheckTutorial(float delay) {
    if (!_sharedData.CheatTutorial && !_sharedData.SaveData.isGamePlusStarted && !IsCheckHeldBack())
        _checks.Start(Check(delay));
}

Task TutorialService::Check(float delay) {
    if (delay > 0)
        co_await RealSeconds(delay);
    co_await WaitUntil([this] { return !_sharedData.HasPendingResources(); });

    const int next = _sharedData.SaveData.tutorialStep;
    // Tested again because the state may have changed during the waits. A step past the last
    // lesson means that the tutorial is over.
    if (IsCheckHeldBack() || next < 0 || next >= std::ssize(_tutorial.tutorialDatas))
        co_return;
    const TutorialData& lesson = _tutorial.tutorialDatas[next];
    switch (_rules.Judge(lesson, *_screens)) {
    case LessonRules::Verdict::Wait: break;
    // No new check follows a skip here, so the next lesson waits for the next call of
    // `CheckTutorial`.
    case LessonRules::Verdict::Skip: MoveToNextLesson(); break;
    case LessonRules::Verdict::Start:
        _rules.GiveWhatIsMissing(lesson);
        // The daily reward goes before a lesson, and a lesson already under way, even in its start
        // delay, isn't started twice.
        if (!TryShowDailyRewardBeforeTutorial() && !_lesson.IsBusy())
            _lesson.Start(StartTutorialWithId(next));
    }
}

// The calendar checks the tutorial again once it has paid.
bool TutorialService::TryShowDailyRewardBeforeTutorial() {
    // Any other open screen keeps the calendar from opening on top of it.
    if (_sharedData.InGame || !_dailyRewardService.CanClaim() ||
        _screens->HasActiveScreensExcept(ScreenType::MainMenuScreen))
        return false;
    _signalBus.Fire(ShowScreenSignal{ScreenType::DailyReward});
    return true;
}

Task TutorialService::StartTutorialWithId(int tutorialId) {
    const TutorialData& lesson = _tutorial.tutorialDatas[tutorialId];
    // The step is compared too, so a lesson stops once the saved step has moved on.
    const auto stillFits = [this, &lesson, tutorialId] {
        return _rules.FitsGameState(lesson) && _sharedData.SaveData.tutorialStep == tutorialId;
    };
    if (lesson.startDelay > 0)
        co_await GameSeconds(lesson.startDelay);
    // The player may have entered or left a battle during the delay; nothing has been opened or
    // shown yet.
    if (!stillFits())
        co_return;

    _currentTutorialData = &lesson;
    _rules.CheckBottomButtonsUnlock(lesson);
    BeginStep(0);
    // Looked at once a frame, so a tap that destroys its own button still counts.
    while (_currentTutorialTarget && stillFits())
        co_await NextFrame();
    StopLesson();
}

void TutorialService::BeginStep(std::size_t index) {
    const TutorialStep& step = _currentTutorialData->tutorialSteps.at(index);
    _currentTutorialStep = index;
    _currentTutorialTarget = GetTutorialTargetObject(step.stepId);
    // Without a target there is nothing to point at. The frame loop sees the empty target and
    // stops the lesson, while the saved step stays, so a later check can start it again from its
    // first part.
    if (!_currentTutorialTarget)
        return;

    const bool isBubble = step.hintType == TutorialHintType::Bubble;
    // A bubble is ended by its own close button, other hints by a tap on the control they point
    // at.
    Button& button = isBubble ? _overlay->BubbleCloseButton() : _currentTutorialTarget->GetButton();
    _stepListeners += button.Clicked.Subscribe(this, &TutorialService::EndActiveTutorial);
    // Using the skill ends this bubble as well. Both listeners are cleared together, so the step
    // can't end twice.
    if (isBubble && _currentTutorialData->tutorialType == TutorialType::SkillUse)
        _stepListeners += _signalBus.Subscribe<UseSkillSignal>([this] { EndActiveTutorial(); });
    _overlay->Show(_currentTutorialTarget->GetNode(), step.hintType, step.bubbleMessageKey);
}

void TutorialService::EndActiveTutorial() {
    const TutorialData& lesson = *_currentTutorialData;
    // Sent before anything moves on, so the event carries the step that has just ended.
    _analyticsService.SendCustomAnalyticsEvent(
        "end_tutorial_step",
        fmt::format("Step index: {}, Sub step index: {}, Step name: {}", _sharedData.SaveData.tutorialStep,
                    lesson.tutorialSteps[_currentTutorialStep].stepId, lesson.tutorialName));
    _overlay->Hide();
    // The old button must be let go before the next step begins, or a tap on it would end that
    // step too.
    _stepListeners.Clear();
    // With two parts, ending part 0 begins part 1, and ending part 1 finishes the lesson.
    if (_currentTutorialStep + 1 < lesson.tutorialSteps.size()) {
        BeginStep(_currentTutorialStep + 1);
        return;
    }
    // The lesson is cancelled before the new check, which starts nothing while one is busy.
    StopLesson();
    MoveToNextLesson();
    CheckTutorial(0);
}

void TutorialService::StopLesson() {
    // The overlay is hidden only if a lesson had begun to show, since it may be in use by a hint.
    if (std::exchange(_currentTutorialData, nullptr))
        _overlay->Hide();
    _stepListeners.Clear();
    _lesson.Cancel();
}

void TutorialService::MoveToNextLesson() {
    ++_sharedData.SaveData.tutorialStep;
    _saveLoadService.SaveData();
}
