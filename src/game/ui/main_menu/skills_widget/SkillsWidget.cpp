/*
 * Runs one button that has two jobs, chosen by whether a battle is on: in the menu a tap asks for
 * the skills page, in a battle it fires the use of the current skill. Init decides what is visible
 * and starts loading the picture, and the button stays hidden until then. The bounce runs on the
 * active container, and stops on use or on Dispose.
 */
#include "game/ui/main_menu/skills_widget/SkillsWidget.h"

#include "engine/widgets/Image.h"
#include "game/core/ResourcesService.h"
#include "game/core/SharedData.h"
#include "game/signals/ScreenSignals.h"
#include "game/signals/SkillSignals.h"
#include "game/ui/kit/AttentionBounce.h"

namespace {

constexpr int SpriteDelayFrames = 5;
/// Seconds of game time from the start of the fight.
constexpr float BounceDelay = 1;

} // namespace

SkillsWidget::SkillsWidget(Node& node, const GameServices& services) : View(node, services) {
    BuildLayout();
    OnClick(*_skillUseButton, this, &SkillsWidget::OnUseSkillButtonClicked);
    AddTutorialTarget("TapOnSkillButton", *_skillUseButton);
    _skillUseButton->SetActive(false);
}

void SkillsWidget::Init(bool isSkillsOpened, const Skill* skill) {
    // Without a skill the button appears only in the menu, as an empty slot; in a battle there
    // would be nothing to use.
    const bool shown = isSkillsOpened && (skill || !_services.sharedData.InGame);
    _skillUseButton->SetActive(shown);
    _inactiveContainer->SetActive(shown && !skill);
    _activeContainer->SetActive(shown && skill);
    _currentSkill = shown ? skill : nullptr;
    if (_currentSkill)
        _tasks.Start(LoadSkillSprite(skill->uiSpriteLink));
}

void SkillsWidget::Dispose() {
    _currentSkill = nullptr;
    StopBouncing();
}

// The link is taken by value because the task goes on after Init has returned, and a reference
// could dangle by then.
Task SkillsWidget::LoadSkillSprite(std::string link) {
    co_await Frames(SpriteDelayFrames);
    _skillImage->SetPicture(_services.resourcesService.LoadSprite(link, true));
}

void SkillsWidget::StartBounceAnimation() {
    if (!_currentSkill)
        return;
    const auto bounce = [this] { _activeContainer->Play(RealTime, AttentionBounce(*_activeContainer)); };
    // The wait follows game time but the bounce follows real time. Both play on the same node, so
    // one KillTweens stops whichever is running.
    _activeContainer->Play(GameTime, Interval(BounceDelay).OnComplete(bounce));
}

void SkillsWidget::StopBouncing() {
    _activeContainer->KillTweens();
    // A bounce cut short leaves the node at some scale in between.
    _activeContainer->SetScale(1);
}

void SkillsWidget::OnUseSkillButtonClicked() {
    if (!_services.sharedData.InGame) {
        Fire<OpenSkillScreenSignal>();
    } else if (_currentSkill) {
        StopBouncing();
        Fire(UseSkillSignal{*_currentSkill});
    }
}
