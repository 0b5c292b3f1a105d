#pragma once

#include "engine/base/Event.h"
#include "engine/tasks/TaskScope.h"

struct LevelStage;

/// Releases a stage's enemy waves on game time, so a pause holds them back.
class EnemySpawner {
public:
    explicit EnemySpawner(Scheduler& scheduler) : _tasks(scheduler) {}

    /// Raised once per wave with the unit id and the number of units.
    Event<int, int> SpawnEnemy;

    void Init(const LevelStage& stage) { _stage = &stage; }
    /// Starts the timer.
    void SpawnAfterTime();
    /// Stops it for good.
    void Dispose();

private:
    Task ReleaseWaves();

    const LevelStage* _stage = nullptr;
    TaskScope _tasks;
};
