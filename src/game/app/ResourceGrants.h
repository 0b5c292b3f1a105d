#pragma once

#include "engine/base/Subscription.h"
#include "engine/tasks/TaskScope.h"
#include "game/signals/GiveResourcesWithAnimationSignal.h"

class SceneInstaller;

/// Credits coins and crystals to the save at once, and lets the counters catch up as the pictures of them fly in.
/// It answers `GiveResourcesWithAnimationSignal`. All its waits are real time.
class ResourceGrants {
public:
    explicit ResourceGrants(SceneInstaller& game);

    /// Banks a battle's coins, with a flying coin per enemy killed. Returns the seconds until all have landed.
    float GiveBufferedCoins(int coinsCount);

private:
    Task GiveResourceWithAnimation(GiveResourcesWithAnimationSignal grant);
    /// Credits and saves the amount, and releases it to the counter in `steps` shares.
    void CreditInSteps(ResourceType type, int count, int steps, float delay);
    void ShowResourceVFX(ResourceType type, int effectsCount);
    void OnPendingResourceArrived(ResourceType type, int amount, int pendingVersion);

    SceneInstaller& _game;
    int _resourceAnimationsInProgress = 0;
    Subscription _requests;
    TaskScope _tasks;
};
