/*
 * Runs a stage's waves as one task and raises an event for each wave as its time comes.
 */
#include "game/battle/level/EnemySpawner.h"

#include "game/content/LevelTimeLinesDataSO.h"

void EnemySpawner::SpawnAfterTime() {
    if (_stage)
        _tasks.Restart(ReleaseWaves());
}

void EnemySpawner::Dispose() {
    _tasks.Cancel();
    _stage = nullptr;
}

Task EnemySpawner::ReleaseWaves() {
    float previous = 0;
    for (const SpawnWave& wave : _stage->spawnData.spawnWaves) {
        // Times count from the start: waves at 5 and 8 wait 5, then 3 seconds.
        co_await GameSeconds(wave.time - previous);
        previous = wave.time;
        SpawnEnemy(wave.id, wave.count);
    }
}
