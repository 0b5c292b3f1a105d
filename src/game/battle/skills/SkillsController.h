#pragma once

#include "engine/base/Subscription.h"
#include "engine/base/Weak.h"
#include "engine/tasks/TaskScope.h"
#include "game/battle/level/BattleServices.h"
#include "game/content/SkillsDataSO.h"

class AnalyticsService;
class DateTimeService;
class SaveLoadService;
class SkillButton;
class SkillViewBase;

/// Takes the equipped skill into a battle and plays it once. A use unequips the skill, and blocks it until the skills
/// page frees it again.
class SkillsController {
public:
    SkillsController(const BattleServices& services, SaveLoadService& saveLoadService, DateTimeService& dateTimeService,
                     AnalyticsService& analyticsService);

    void Init(SkillButton& skillsWidget);
    void Dispose();
    /// For a new run: forgets the skill and hides the button.
    void Reset();

    bool IsSkillChosen() const { return _skill && !_isSkillSpent; }
    bool IsSkillsOpened() const;

    void UpdateSkillsWidget();
    /// Readies the skill's view, and answers whether there is a skill.
    bool UpdateSkillOnFightStarted();
    /// At the end of a level: removes the views, and with them every hit that is still to come.
    void DestroySkill();
    /// Plays any skill, and leaves the save alone.
    void CheatSkillUse(SkillType skillType);

private:
    void TrySetSkill();
    void OnSkillUsed();
    void RecordUse(const Skill& skill);
    void OnSkillEnd();
    void CheckSkillsForUnlock();
    Task PlayCheatSkill(const Skill* skill);

    BattleServices _services;
    SaveLoadService& _saveLoadService;
    DateTimeService& _dateTimeService;
    AnalyticsService& _analyticsService;
    SkillButton* _skillsWidget = nullptr;

    const Skill* _skill = nullptr;
    /// From a use to the end of its animation.
    bool _isSkillActive = false;
    /// This battle has had its one skill, which may have been a cheat's.
    bool _isSkillSpent = false;
    Weak<SkillViewBase> _currentSkillView;
    std::vector<Weak<SkillViewBase>> _cheatSkillViews;
    TaskScope _cheatTasks;
    Subscriptions _subscriptions;
};
