#pragma once

#include "game/battle/level/LevelBaseBuilding.h"

class BulletPool;

/// The world of one level: the scenery, the two bases, and the places where units and shots go.
class LevelView : public Component {
public:
    LevelView(Node& node, const BattleServices& services);

    /// The scenery is the enemy's.
    void Init(const LevelStage& playerStage, const LevelStage& enemyStage, BaseHealth playerBaseHealth);

    Node& CharacterParent() const { return _characters; }
    BulletPool& Bullets() const { return _bullets; }
    /// Takes the art that the battle will show, to have it ready.
    ArtWarmUp& WarmUp() const { return _warmUp; }
    LevelBaseBuilding& PlayerBase() const { return *_playerBase; }
    LevelBaseBuilding& EnemyBase() const { return *_enemyBase; }

    /// Readies what the level that an evolution builds would show at once and this one does not: the bases of the two
    /// stages that it would be built of, and the draft of the enemy stage's scenery.
    void WarmUpNextLevel(const LevelStage& playerStage, const LevelStage& enemyStage);

    void ShowBasesHealthBars();
    void SetDestroyedEnemyBaseDestroyedView() { _enemyBase->View().SetDestroyedView(); }

private:
    LevelBaseBuilding& AddBase(const LevelStage& stage, bool isPlayer, BaseHealth health);

    BattleServices _services;
    std::shared_ptr<const LevelTemplate> _template;
    Node& _characters;
    BulletPool& _bullets;
    ArtWarmUp& _warmUp;
    LevelBaseBuilding* _playerBase = nullptr;
    LevelBaseBuilding* _enemyBase = nullptr;
};
