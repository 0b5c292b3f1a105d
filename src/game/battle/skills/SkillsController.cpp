/*
 * Takes the equipped skill from the save, through its use in a fight, to its block afterwards, and
 * keeps the button in step. The view is built when the fight starts, played on UseSkillSignal and
 * disposed of by DestroySkill. `_isSkillActive` bars a second use until EndSkillSignal arrives,
 * and cheats share that flag though they make views of their own. Init must come first, since the
 * other methods use the button it stores.
 */
#include "game/battle/skills/SkillsController.h"

#include "engine/base/SignalBus.h"
#include "engine/scene/Scene.h"
#include "game/battle/skills/SkillButton.h"
#include "game/battle/skills/SkillViews.h"
#include "game/content/Content.h"
#include "game/core/Amounts.h"
#include "game/core/DateTimeService.h"
#include "game/core/SaveLoadService.h"
#include "game/core/SharedData.h"
#include "game/services/analytics/AnalyticsService.h"
#include "game/signals/RefreshSignals.h"
#include "game/signals/SkillSignals.h"

namespace {

/// Game seconds that a cheat's view is kept beyond its animation and its effect.
constexpr float CheatViewGrace = 0.5f;

} // namespace

SkillsController::SkillsController(const BattleServices& services, SaveLoadService& saveLoadService,
                                   DateTimeService& dateTimeService, AnalyticsService& analyticsService)
    : _services(services), _saveLoadService(saveLoadService), _dateTimeService(dateTimeService),
      _analyticsService(analyticsService), _cheatTasks(services.scene.GetRuntime().scheduler) {}

void SkillsController::Init(SkillButton& skillsWidget) {
    // Stored before TrySetSkill, which already draws on the button.
    _skillsWidget = &skillsWidget;
    TrySetSkill();

    SignalBus& bus = _services.signalBus;
    _subscriptions += bus.Subscribe<UseSkillSignal>(this, &SkillsController::OnSkillUsed);
    _subscriptions += bus.Subscribe<EndSkillSignal>(this, &SkillsController::OnSkillEnd);
    _subscriptions += bus.Subscribe<CheckSkillsUnlockSignal>(this, &SkillsController::CheckSkillsForUnlock);
    _subscriptions += bus.Subscribe<SetSkillSignal>(this, &SkillsController::TrySetSkill);
}

// Ends the cheat tasks and the subscriptions but leaves the views alone, which are DestroySkill's
// work.
void SkillsController::Dispose() {
    _skill = nullptr;
    _cheatTasks.Cancel();
    _subscriptions.Clear();
}

void SkillsController::Reset() {
    _skill = nullptr;
    _skillsWidget->Init(false, nullptr);
}

bool SkillsController::IsSkillsOpened() const {
    return _services.sharedData.SaveData.globalStage > 0;
}

void SkillsController::TrySetSkill() {
    const Skill* equipped = _services.content.skills.Find(_services.sharedData.SaveData.equippedSkillId);
    if (equipped && IsSkillsOpened()) {
        _skill = equipped;
        _isSkillSpent = false;
    }
    UpdateSkillsWidget();
}

void SkillsController::UpdateSkillsWidget() {
    // While a skill is playing the button gets null, which it shows as an empty slot.
    _skillsWidget->Init(IsSkillsOpened(), IsSkillChosen() && !_isSkillActive ? _skill : nullptr);
}

bool SkillsController::UpdateSkillOnFightStarted() {
    _isSkillSpent = false;
    // Made hidden and ahead of time, so that using the skill only has to start the animation.
    if (_skill)
        _currentSkillView = CreateSkillView(_services, *_skill);
    UpdateSkillsWidget();
    _skillsWidget->StartBounceAnimation();
    return IsSkillChosen();
}

void SkillsController::OnSkillUsed() {
    if (_isSkillActive || !IsSkillChosen() || !_currentSkillView)
        return;
    // Set before the button is refreshed below. OnSkillEnd or DestroySkill clears it.
    _isSkillActive = true;
    _currentSkillView->UseSkill();
    // Given up now, since the battle may be over before the animation is.
    RecordUse(*std::exchange(_skill, nullptr));
    UpdateSkillsWidget();
}

void SkillsController::RecordUse(const Skill& skill) {
    SaveData& save = _services.sharedData.SaveData;
    SkillsData& record = save.skillsData[skill.id];
    Credit(record.skillUsedCount);
    record.isBlocked = true;
    record.rewardedViewedCount = 0;
    record.blockTime = _dateTimeService.GetTimeStamp();
    save.equippedSkillId = SaveData::NoSkill;
    // Saved once, after the record and the equipped id have both changed, so the save holds the
    // block and the emptied slot together.
    _saveLoadService.SaveData();
    _analyticsService.SendCustomAnalyticsEvent(
        "skill_used",
        fmt::format("Skill id: {}, Skill name: {}, Skill used count: {}", skill.id, skill.name, record.skillUsedCount));
}

void SkillsController::OnSkillEnd() {
    _isSkillActive = false;
    // An animation that ends outside a battle does not mark the skill as spent. The mark is lifted
    // by the next fight, by DestroySkill, or when TrySetSkill finds an equipped skill.
    _isSkillSpent = _services.sharedData.InGame;
    // Only a cheat leaves a skill on the button.
    if (_skill)
        UpdateSkillsWidget();
}

void SkillsController::DestroySkill() {
    // Cancelled before the views go, because PlayCheatSkill holds a plain reference to its view
    // across its waits.
    _cheatTasks.Cancel();
    for (const Weak<SkillViewBase>& view : std::exchange(_cheatSkillViews, {}))
        if (view)
            view->Dispose();
    if (_currentSkillView)
        _currentSkillView->Dispose();
    _skillsWidget->Dispose();
    // Cleared by hand, since a view destroyed in mid-animation does not get as far as its end
    // signal.
    _isSkillActive = false;
    _isSkillSpent = false;
}

void SkillsController::CheckSkillsForUnlock() {
    SharedData& sharedData = _services.sharedData;
    // New means opened, with its new-item screen not shown yet.
    const auto isNew = [&](const Skill& skill) {
        return sharedData.IsSkillOpened(skill) && !sharedData.SaveData.skillsData[skill.id].isNewItemScreenShowed;
    };
    if (std::ranges::any_of(_services.content.skills.skills, isNew)) {
        sharedData.SaveData.openedNewSkillAlertImageShouldBeShown = true;
        _saveLoadService.SaveData();
        _services.signalBus.Fire<UpdateAlertImagesSignal>();
    }
    UpdateSkillsWidget();
}

// The exchange tests and sets the flag in one step, so a cheat during a running skill does
// nothing. EndSkillSignal clears it as for a normal use.
void SkillsController::CheatSkillUse(SkillType skillType) {
    // The catalogue lists the skills in the order of their types.
    if (!std::exchange(_isSkillActive, true))
        _cheatTasks.Start(PlayCheatSkill(_services.content.skills.Find(static_cast<int>(skillType))));
}

Task SkillsController::PlayCheatSkill(const Skill* skill) {
    SkillViewBase& view = CreateSkillView(_services, *skill);
    // Listed so that DestroySkill can dispose of the view if the task is cancelled before its last
    // line.
    _cheatSkillViews.emplace_back(view);
    view.UseSkill();
    // The effect may outlast the animation and dies with the view, so both lengths are added. An
    // animation of 2 seconds and a duration of 3 keep the view for 5.5 game seconds.
    co_await GameSeconds(view.AnimationDuration() + skill->duration + CheatViewGrace);
    // In a sped-up game that wait ends before the animation does, whose end frees the next use.
    while (view.IsActive())
        co_await NextFrame();
    view.Dispose();
}
