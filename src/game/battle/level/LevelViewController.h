#pragma once

#include "game/battle/characters/CharacterController.h"
#include "game/battle/level/EnemySpawner.h"
#include "game/battle/level/LevelView.h"

#include <deque>

/// Runs one battle: its food, its units, the enemy's waves and the coins collected. It is built (`Init`), fought
/// (`StartGame`), ended (`OnBaseDestroy`) and destroyed, which takes everything of the level out of the scene.
class LevelViewController : public Watchable {
public:
    explicit LevelViewController(const BattleServices& services);
    ~LevelViewController();

    /// The share of the next unit of food, and the food at hand. Raised on every frame of the battle and by a spawn.
    Event<float, int> OnResourceFillChanged;
    /// The result screen overwrites it with its final amount.
    int AmountCoinsCollectedBattle = 0;

    /// Builds the level of the stages in the save.
    void Init();
    void StartGame();
    void StopGainResource() { _isGainingResources = false; }
    /// Ends the waves and clears the lane.
    void OnBaseDestroy();
    void OnCoinCollected(int collectedCoinsCount, float delay = 0);
    /// Sends a wave out of the enemy's base, one unit per frame.
    void SpawnEnemy(int id, int count);

    /// The food at hand.
    int MainResourceCount() const { return _mainResourceCount; }
    LevelView& View() const { return *_view; }
    LevelBaseBuilding& EnemyBaseBuilding() const { return _view->EnemyBase(); }
    /// In the order they were spawned. A unit leaves its list 0.1 s after a fatal hit, or when a base falls; whoever
    /// keeps one across frames holds a `Weak`.
    const CharacterList& ActivePlayerCharacters() const { return _activePlayerCharacters; }
    const CharacterList& ActiveEnemyCharacters() const { return _activeEnemyCharacters; }

private:
    void Tick();
    void CalculateGainResourceTime();
    int CalculateStartMeat() const;
    BaseHealth CalculatePlayerBaseHealth() const;

    CharacterList& ActiveCharacters(bool isEnemy) { return isEnemy ? _activeEnemyCharacters : _activePlayerCharacters; }
    void CreateCharactersPools(const LevelStage& stage, bool isEnemy);
    void SpawnNewCharacter(int id);
    void ActivateCharacter(int id, bool isEnemy);
    Task SpawnEnemiesAsync(int id, int count);
    void OnSpawnCharacterSignalReceived(const Character& charData);
    void OnCharacterDeath(CharacterController& character);
    Task WarmUpEvolution();

    BattleServices _services;
    Weak<LevelView> _view;
    const LevelStage* _curStage = nullptr;
    /// The base's heal is a share of its health as built, whatever upgrade is bought afterwards.
    BaseHealth _builtBaseHealth;

    bool _isGainingResources = false;
    int _mainResourceCount = 0;
    float _resourceGainFillAmount = 0;
    /// Game seconds towards the next unit of food, and how many it takes.
    float _curTime = 0;
    float _gainResourceTime = 0;

    /// Units that are ready to be activated, by id.
    std::map<int, std::deque<CharacterController*>> _charactersPool;
    CharacterList _activePlayerCharacters;
    CharacterList _activeEnemyCharacters;
    bool _isBaseDestroyed = false;

    EnemySpawner _enemySpawner;
    TaskScope _waves;
    TaskScope _warmingUp;
    Subscriptions _subscriptions;
};
