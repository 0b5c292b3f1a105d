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

    /// Credits and saves a battle's coins at once; they fly into the counter at the next `GiveBufferedCoins`.
    void BankCoins(int coinsCount);
    /// Flies the banked coins in, a coin per enemy killed. Returns the seconds until all have landed.
    float GiveBufferedCoins();

private:
    Task GiveResourceWithAnimation(GiveResourcesWithAnimationSignal grant);
    /// Credits and saves the amount, which the counter does not show until it is released.
    void CreditPending(ResourceType type, int count);
    /// Releases an amount to the counter in `steps` shares, as the pictures of them land.
    void ReleaseInSteps(ResourceType type, int count, int steps, float delay);
    void ShowResourceVFX(ResourceType type, int effectsCount);
    void OnPendingResourceArrived(ResourceType type, int amount, int pendingVersion);

    SceneInstaller& _game;
    int _resourceAnimationsInProgress = 0;
    Subscription _requests;
    TaskScope _tasks;
};
