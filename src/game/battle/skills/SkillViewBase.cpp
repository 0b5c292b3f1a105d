/*
 * Builds the two clip layers of a skill and runs its animation as one task. UseSkill shows the
 * node and starts the task, which fades in, calls the subclass's Fire at the fire frame, fades
 * out, hides the node and then fires EndSkillSignal.
 */
#include "game/battle/skills/SkillViewBase.h"

#include "engine/base/SignalBus.h"
#include "engine/graphics/ArtWarmUp.h"
#include "engine/scene/NodeMotions.h"
#include "game/battle/level/LevelViewController.h"
#include "game/battle/level/SortingOrders.h"
#include "game/core/ResourcesService.h"
#include "game/core/SharedData.h"
#include "game/signals/EffectSignals.h"
#include "game/signals/SkillSignals.h"

namespace {

constexpr float StartOpacity = 0.05f;

} // namespace

// The template has to be loaded before the layers, which take their clips from it, so keep
// `_template` declared ahead of the two players.
SkillViewBase::SkillViewBase(Node& node, const BattleServices& services, const Skill& skill)
    : Component(node), _services(services), _skill(skill),
      _template(services.resourcesService.LoadAsset<SkillTemplate>(skill.prefabLink)),
      _vectorClipController(AddLayer("Back", _template->backClip, SortingOrders::SkillBacks)),
      _frontClipController(AddLayer("Front", _template->frontClip, SortingOrders::SkillFronts)) {}

ClipPlayer& SkillViewBase::AddLayer(std::string name, const std::string& clip, int sortingOrder) {
    const ClipHandle loaded = _services.resourcesService.LoadClip(clip);
    if (const LevelViewController* level = _services.sharedData.LevelController)
        level->View().WarmUp().Add(loaded);
    auto& layer = GetNode().Create<ClipPlayer>(std::move(name), {}, loaded, TimeBase::Real);
    layer.GetNode().SetSortingOrder(sortingOrder);
    return layer;
}

void SkillViewBase::UseSkill() {
    SetActive(true);
    _tasks.Start(StartSkillAnimation());
}

Task SkillViewBase::StartSkillAnimation() {
    // At 30 frames a second, the 10 frames of a fade take a third of a second.
    const auto seconds = [rate = _vectorClipController.FrameRate()](int frames) {
        return static_cast<float>(frames) / rate;
    };
    const float fade = seconds(SkillTemplate::FadeFrames);
    Node& node = GetNode();

    _services.signalBus.Fire(PlaySoundSignal{_skill.skillSoundType});
    _vectorClipController.Play(0);
    _frontClipController.Play(0);
    node.SetOpacity(StartOpacity);
    node.Play(GameTime, FadeTo(node, 1, fade));

    co_await RealSeconds(seconds(_template->fireFrame));
    Fire();
    ShakeCamera();

    // Counted from the fire frame, not from the start. Firing at 20 with a fade-out at 50 leaves
    // 30 frames to wait.
    co_await RealSeconds(seconds(_template->FadeOutFrame() - _template->fireFrame));
    // The fade-in runs on game time and may still be going when game time is slower than real
    // time. It is stopped so that two fades do not pull at the same opacity.
    node.KillTweens();
    node.Play(GameTime, FadeTo(node, 0, fade));

    co_await RealSeconds(fade);
    // Hidden before the end is announced, so listeners find the view already inactive.
    DeActive();
    _services.signalBus.Fire<EndSkillSignal>();
}

CharacterList SkillViewBase::Enemies() const {
    const LevelViewController* level = _services.sharedData.LevelController;
    return level ? level->ActiveEnemyCharacters() : CharacterList{};
}

CharacterList SkillViewBase::PlayerUnits() const {
    const LevelViewController* level = _services.sharedData.LevelController;
    return level ? level->ActivePlayerCharacters() : CharacterList{};
}

void SkillViewBase::ShakeCamera() const {
    if (_skill.cameraShakeSettings.enableShake)
        _services.signalBus.Fire(CameraShakeSignal{_skill.cameraShakeSettings});
}
