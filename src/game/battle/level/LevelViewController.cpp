/*
 * Runs one battle: food income, the units of both sides, enemy waves and what follows a base's
 * fall. `Init` builds the level behind the menu, fills the pools and subscribes; `StartGame` then
 * starts income, healing and waves. Player units are bought through a signal, enemies come from
 * the spawner's event, and both end in `ActivateCharacter`, which moves a unit from its pool to
 * its side's active list until `OnCharacterDeath` takes it off. After `OnBaseDestroy` no more
 * units are spawned.
 */
#include "game/battle/level/LevelViewController.h"

#include "engine/base/SignalBus.h"
#include "engine/graphics/ArtWarmUp.h"
#include "engine/navigation/PathFinder.h"
#include "engine/scene/Scene.h"
#include "game/battle/attacks/BulletPool.h"
#include "game/core/Amounts.h"
#include "game/core/SharedData.h"
#include "game/services/sounds/SoundsService.h"
#include "game/signals/AdsSignals.h"
#include "game/signals/BattleSignals.h"
#include "game/signals/EffectSignals.h"

namespace {

constexpr int FirstStageId = 0;
constexpr int PooledPerType = 5;

} // namespace

LevelViewController::LevelViewController(const BattleServices& services)
    : _services(services), _view(services.scene.World().Create<LevelView>("Level", {}, services)),
      _enemySpawner(services.scene.GetRuntime().scheduler), _waves(services.scene.GetRuntime().scheduler),
      _warmingUp(services.scene.GetRuntime().scheduler) {}

// The units hang under the view's node and hold a callback to this controller, so they have to go
// with it.
LevelViewController::~LevelViewController() {
    if (_view)
        _view->GetNode().Destroy();
}

void LevelViewController::Init() {
    LevelTimeLineSaveData& progress = _services.sharedData.CurrentTimeLineSaveData();
    const std::vector<LevelStage>& stages = _services.sharedData.CurrentStages();
    // With 3 stages, an id of 3 has run past the last and starts over at 0; `at` would throw on
    // it. `progress` is a reference, so the shared data changes too.
    if (progress.enemyStageId == std::ssize(stages))
        progress.enemyStageId = 0;
    // Set before the calculations below, which read it.
    _curStage = &stages.at(progress.playerStageId);
    const LevelStage& enemyStage = stages.at(progress.enemyStageId);

    _mainResourceCount = CalculateStartMeat();
    _builtBaseHealth = CalculatePlayerBaseHealth();
    _view->Init(*_curStage, enemyStage, _builtBaseHealth);
    // Follows the view's `Init`, which creates the bases' obstacles.
    _services.pathFinder.Scan();
    CreateCharactersPools(*_curStage, false);
    CreateCharactersPools(enemyStage, true);
    _enemySpawner.Init(enemyStage);
    _warmingUp.Start(WarmUpEvolution());

    SignalBus& bus = _services.signalBus;
    _subscriptions += _services.scene.GetRuntime().Ticked.Subscribe(this, &LevelViewController::Tick);
    _subscriptions += _enemySpawner.SpawnEnemy.Subscribe(this, &LevelViewController::SpawnEnemy);
    _subscriptions += bus.Subscribe<SpawnCharacterSignal>(
        [this](const SpawnCharacterSignal& signal) { OnSpawnCharacterSignalReceived(signal.CharacterData); });
    _subscriptions += bus.Subscribe<BaseHealthUpgradeSignal>(
        [this] { _view->PlayerBase().UpdateBaseHealthOnUpgrade(CalculatePlayerBaseHealth()); });
    _subscriptions += bus.Subscribe<MeatRewardAddSignal>(
        [this](const MeatRewardAddSignal& signal) { Credit(_mainResourceCount, signal.MeatAmount); });
}

// An evolution builds the next level in the frame of its tap, in front of the player.
Task LevelViewController::WarmUpEvolution() {
    // Not in the frame that builds this level, which has enough to do.
    co_await NextFrame();
    const std::vector<LevelStage>& stages = _services.sharedData.CurrentStages();
    const int next = _services.sharedData.CurrentTimeLineSaveData().playerStageId + 1;
    // The player moves one stage up and meets the first enemy stage again; on the last stage there
    // is nothing to ready.
    if (next < std::ssize(stages))
        _view->WarmUpNextLevel(stages[next], stages.front());
}

void LevelViewController::StartGame() {
    SharedData& sharedData = _services.sharedData;
    sharedData.EnemiesKilled = 0;
    // The level stands behind the menu, where food upgrades are bought and cards equipped.
    CalculateGainResourceTime();
    // Healing per second is a share of the health at `Init`: 200 with a profit of 0.02 gives 4.
    _view->PlayerBase().StartPeriodicHeal(_builtBaseHealth.start *
                                          sharedData.GetCurrentCardProfit(CardType::BaseRepair));
    _isGainingResources = true;
    _enemySpawner.SpawnAfterTime();
    _services.soundsService.PlayMusic();
    _services.soundsService.PlaySound(SoundType::BattleBegin);
}

void LevelViewController::OnBaseDestroy() {
    // Set first: it blocks new units and keeps later kills out of the count.
    _isBaseDestroyed = true;
    _enemySpawner.Dispose();
    _waves.Cancel();
    // Walks a copy of each list, since a unit that leaves the fight may be erased from the
    // original meanwhile.
    for (const bool isEnemy : {true, false})
        for (CharacterController* character : CharacterList(ActiveCharacters(isEnemy)))
            character->DeActivate();
}

void LevelViewController::OnCoinCollected(int collectedCoinsCount, float delay) {
    _services.soundsService.PlaySound(SoundType::CoinDrop);
    Credit(AmountCoinsCollectedBattle, collectedCoinsCount);
    _services.signalBus.Fire(CoinCollectedBattleSignal{AmountCoinsCollectedBattle, collectedCoinsCount, delay});
}

void LevelViewController::Tick() {
    // The food timer stands still until `StartGame`, while the level waits behind the menu.
    if (!_isGainingResources)
        return;
    _curTime += _services.scene.GetRuntime().clock.Delta(GameTime);
    const float period = _services.sharedData.CheatMeatProduction ? _curStage->gainResourcesData.cheatGainResourceTime
                                                                  : _gainResourceTime;
    // The part of the next food that is done: 0.5 of 2 seconds is 0.25.
    _resourceGainFillAmount = _curTime / period;
    OnResourceFillChanged(_resourceGainFillAmount, _mainResourceCount);
    // At most one food a frame; the time beyond the period is dropped, so 2.1 of 2 seconds
    // restarts at 0.
    if (_curTime > period) {
        _curTime = 0;
        Credit(_mainResourceCount);
        _services.signalBus.Fire<FoodProducedSignal>();
    }
}

void LevelViewController::CalculateGainResourceTime() {
    const int level = _services.sharedData.CurrentTimeLineSaveData().gainResourceUpgradeLevel;
    // Speed is food per second: 0.5 makes one every 2 seconds.
    _gainResourceTime = 1 / _curStage->gainResourcesData.SpeedAt(level);
}

// Just the first two tries of the first stage have amounts of their own; from a `stageTryCount` of
// 2 on, and on later stages, the usual one applies.
int LevelViewController::CalculateStartMeat() const {
    const LevelTimeLineSaveData& progress = _services.sharedData.CurrentTimeLineSaveData();
    const GainResourcesData& food = _curStage->gainResourcesData;
    if (progress.playerStageId == FirstStageId && progress.stageTryCount == 0)
        return food.gainStartResourcesFirstTry;
    if (progress.playerStageId == FirstStageId && progress.stageTryCount == 1)
        return food.gainStartResourcesSecondTry;
    return food.gainStartResources;
}

BaseHealth LevelViewController::CalculatePlayerBaseHealth() const {
    const int level = _services.sharedData.CurrentTimeLineSaveData().stageBaseLevel;
    return {_curStage->stageBase.PlayerHealthAt(level), _curStage->stageBase.PlayerLowHealthAt(level)};
}

void LevelViewController::CreateCharactersPools(const LevelStage& stage, bool isEnemy) {
    for (const int id : stage.characters) {
        const Character& charData = _services.sharedData.CharacterData(id);
        // Clips are loaded per side, but the pool is shared: a unit learns its side in `Activate`.
        _view->WarmUp().Add(LoadCharacterClip(_services.resourcesService, charData, isEnemy));
        if (charData.attackType == CharacterAttackType::Ranged)
            _view->WarmUp().Add(_view->Bullets().Take(charData.bulletPrefabReference, isEnemy).GetPicture());
        // Tops the pool up instead of adding 5, so a type found in both stages still has 5 units.
        while (std::ssize(_charactersPool[id]) < PooledPerType)
            SpawnNewCharacter(id);
    }
}

void LevelViewController::SpawnNewCharacter(int id) {
    const Character& charData = _services.sharedData.CharacterData(id);
    _charactersPool[id].push_back(&_view->CharacterParent().CreateInactive<CharacterController>(
        charData.name, {}, _services, charData, _view->Bullets(),
        std::bind_front(&LevelViewController::OnCharacterDeath, this)));
}

void LevelViewController::ActivateCharacter(int id, bool isEnemy) {
    auto& pool = _charactersPool[id];
    // An empty pool gets one new unit on the spot, so a spawn does not fail for lack of one.
    if (pool.empty())
        SpawnNewCharacter(id);
    CharacterController& character = *pool.front();
    pool.pop_front();
    // Both lists are passed by address, so the unit sees those who come and go later.
    character.Activate({.isEnemy = isEnemy,
                        .ownBase = isEnemy ? &_view->EnemyBase() : &_view->PlayerBase(),
                        .enemyBase = isEnemy ? &_view->PlayerBase() : &_view->EnemyBase(),
                        .allies = &ActiveCharacters(isEnemy),
                        .enemies = &ActiveCharacters(!isEnemy)});
    ActiveCharacters(isEnemy).push_back(&character);
}

void LevelViewController::OnSpawnCharacterSignalReceived(const Character& charData) {
    if (_isBaseDestroyed)
        return;
    // Exactly enough is enough: 3 food buys a unit that costs 3 and leaves 0.
    if (_mainResourceCount < charData.spawnCost) {
        _services.signalBus.Fire(PlaySoundSignal{SoundType::BlockedButtonClick});
        return;
    }
    _services.signalBus.Fire(PlaySoundSignal{SoundType::BuyClick});
    _mainResourceCount -= charData.spawnCost;
    // Reports the lower amount at once instead of at the next tick; the fill is unchanged.
    OnResourceFillChanged(_resourceGainFillAmount, _mainResourceCount);
    ActivateCharacter(charData.id, false);
    _services.signalBus.Fire(OnPlayerCharacterSpawnSignal{charData.id});
}

void LevelViewController::SpawnEnemy(int id, int count) {
    if (!_isBaseDestroyed)
        _waves.Start(SpawnEnemiesAsync(id, count));
}

// One unit a frame: a count of 3 takes three frames, and cancelling `_waves` stops the rest.
Task LevelViewController::SpawnEnemiesAsync(int id, int count) {
    _services.signalBus.Fire(PlaySoundSignal{SoundType::EnemySpawn});
    for (int i = 0; i < count; ++i) {
        ActivateCharacter(id, true);
        co_await NextFrame();
    }
}

void LevelViewController::OnCharacterDeath(CharacterController& character) {
    _services.signalBus.Fire(OnCharacterDeathSignal{character.CharData().id, character.IsEnemy()});
    std::erase(ActiveCharacters(character.IsEnemy()), &character);
    // An enemy's death counts as a kill while both bases stand.
    if (character.IsEnemy() && !_isBaseDestroyed)
        Credit(_services.sharedData.EnemiesKilled);
}
