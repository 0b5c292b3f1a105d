/*
 * Keeps the health of one base and turns its changes into view updates and signals. Hits arrive
 * through the callback given to the `DamageAble`, heals through a task that wakes once a second;
 * both change the same `_health` and redraw the bar. When it reaches 0 the base dies once: healing
 * stops, further damage is ignored, the building falls, and a signal announces how long the end
 * will take.
 */
#include "game/battle/level/LevelBaseBuilding.h"

#include "engine/base/SignalBus.h"
#include "engine/navigation/PathFinder.h"
#include "game/battle/level/Sides.h"
#include "game/content/LevelTimeLinesDataSO.h"
#include "game/core/ResourcesService.h"
#include "game/signals/BattleSignals.h"
#include "game/signals/EffectSignals.h"

namespace {

constexpr float HealPeriod = 1;
constexpr Vec2 HealEffectOffset{0, 1.8f};

} // namespace

LevelBaseBuilding::LevelBaseBuilding(Node& node, const BattleServices& services, const BaseSettings& settings,
                                     const LevelStage& stage, bool isPlayer, BaseHealth health)
    : Component(node), _signalBus(services.signalBus), _settings(settings), _stageBase(stage.stageBase),
      _isPlayer(isPlayer),
      _view(node.Add<BaseBuildingView>(
          services.resourcesService,
          *services.resourcesService.LoadAsset<BaseTemplate>(stage.levelBaseBuildingPrefabLink), settings, !isPlayer)),
      _damageAble(node.Create<DamageAble>("DamageAble", {.position = ForSide(settings.damagePoint, !isPlayer)},
                                          DamageAbleType::Base, settings.hitPointYOffset)) {
    node.Create<PathObstacle>("Obstacle", Centered(ForSide(settings.obstacleCenter, !isPlayer), settings.obstacleSize),
                              services.pathFinder, SideGraph(!isPlayer));
    // Skill damage arrives here too: `ApplyDamage` passes its amount as both values, and the
    // second is the one used.
    _damageAble.Init([this](float, float buildingDamage) { OnTakeDamage(buildingDamage); });
    UpdateBaseHealthOnUpgrade(health);
}

Vec2 LevelBaseBuilding::PointOf(Vec2 offset) const {
    return Position() + ForSide(offset, !_isPlayer);
}

void LevelBaseBuilding::UpdateBaseHealthOnUpgrade(BaseHealth health) {
    _startHealth = _health = health.start;
    _view.SetFullHealth(health.start, health.low);
}

void LevelBaseBuilding::OnTakeDamage(float buildingDamage) {
    if (!_damageAble.IsAlive())
        return;
    // Never below 0: 5 health less 8 damage leaves 0, not -3.
    _health = std::max(_health - buildingDamage, 0.0f);
    _view.UpdateHealth(_health, _startHealth);
    if (_health <= 0)
        BaseDeathActions();
    else if (_stageBase.hitCameraShakeSettings.enableShake)
        _signalBus.Fire(CameraShakeSignal{_stageBase.hitCameraShakeSettings});
}

void LevelBaseBuilding::StartPeriodicHeal(float healValue) {
    // Ends the earlier heal, so that a second call replaces it instead of adding to it.
    _tasks.Cancel();
    if (healValue > 0 && _damageAble.IsAlive())
        _tasks.Start(PeriodicHeal(healValue));
}

Task LevelBaseBuilding::PeriodicHeal(float healValue) {
    for (;;) {
        co_await GameSeconds(HealPeriod);
        // A full base skips the effect but keeps the loop alive, ready for the next damage.
        if (_health >= _startHealth)
            continue;
        _health = std::min(_health + healValue, _startHealth);
        _view.UpdateHealth(_health, _startHealth);
        _signalBus.Fire(ShowVFXSignal{VFXType::BaseHealEffect, Position() + HealEffectOffset});
    }
}

void LevelBaseBuilding::BaseDeathActions() {
    _tasks.Cancel();
    // From here `OnTakeDamage` returns early, so further hits cannot trigger a second death.
    _damageAble.SetAliveStatus(false);
    _view.Collapse(_settings.destroyEffectDuration);
    // A fall of 2 seconds and an extra 1 announce 3 seconds until the end.
    _signalBus.Fire(
        BaseDestroySignal{_isPlayer, _settings.destroyEffectDuration + _settings.baseDestroyAdditionalDuration});
    _signalBus.Fire(PlaySoundSignal{SoundType::Defeat});
    if (_stageBase.destroyCameraShakeSettings.enableShake)
        _signalBus.Fire(CameraShakeSignal{_stageBase.destroyCameraShakeSettings});
}
