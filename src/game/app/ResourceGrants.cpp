/*
 * Splits each grant into two parts: the save is credited at once, while a pending amount marks
 * what the counter must still hold back. `ReleaseInSteps` then schedules timed arrivals that lower
 * the pending amount, each followed by a signal to refresh the currency. Battle coins take a
 * detour through `BufferedCoinsBonus`, where they wait for `GiveBufferedCoins`.
 */
#include "game/app/ResourceGrants.h"

#include "game/app/SceneInstaller.h"
#include "game/core/Amounts.h"
#include "game/signals/GiveResourcesWithAnimationSignal.h"
#include "game/signals/RefreshSignals.h"

using Grant = GiveResourcesWithAnimationSignal;

ResourceGrants::ResourceGrants(SceneInstaller& game) : _game(game), _tasks(game.runtime.scheduler) {
    _requests =
        game.signalBus.Subscribe<Grant>([this](const Grant& grant) { _tasks.Start(GiveResourceWithAnimation(grant)); });
}

void ResourceGrants::BankCoins(int coinsCount) {
    Credit(_game.sharedData.BufferedCoinsBonus, coinsCount);
    CreditPending(ResourceType::Coins, coinsCount);
}

float ResourceGrants::GiveBufferedCoins() {
    constexpr int MostEffects = 35;
    // No kills still give one coin picture, and 60 kills give 35. The pictures do not change the
    // sum, only the number of shares it is split into.
    const int effects = std::clamp(_game.sharedData.EnemiesKilled, 1, MostEffects);
    ShowResourceVFX(ResourceType::Coins, effects);
    // Emptying the buffer here keeps a second call from releasing the same coins again.
    ReleaseInSteps(ResourceType::Coins, std::exchange(_game.sharedData.BufferedCoinsBonus, 0), effects, 0);
    return Grant::GetEffectArrivalDelay(effects);
}

// Takes the grant by value, because the coroutine outlives the signal that it was started from.
Task ResourceGrants::GiveResourceWithAnimation(Grant grant) {
    // Grants can overlap, so they are counted, and only the last one to finish unblocks the input.
    ++_resourceAnimationsInProgress;
    _game.uiService.SwitchInputBlocker(true);
    const int effects = Grant::GetEffectsCount(grant.Count);
    const auto showEffects = std::bind_front(&ResourceGrants::ShowResourceVFX, this, grant.ResourceType, effects);
    if (grant.AnimationDelay > 0)
        _tasks.After(RealSeconds(grant.AnimationDelay), showEffects);
    else
        showEffects();
    // Comes before the first wait, so the amount is already saved if the task is cancelled during
    // the animation.
    CreditPending(grant.ResourceType, grant.Count);
    ReleaseInSteps(grant.ResourceType, grant.Count, effects, grant.AnimationDelay);
    co_await RealSeconds(grant.AnimationDelay + Grant::GetAnimationDuration(grant.Count));

    _game.saveLoadService.SaveData();
    if (--_resourceAnimationsInProgress == 0)
        _game.uiService.SwitchInputBlocker(false);
    if (grant.OnComplete)
        grant.OnComplete();
}

void ResourceGrants::CreditPending(ResourceType type, int count) {
    SharedData& shared = _game.sharedData;
    if (type == ResourceType::Coins) {
        Credit(shared.SaveData.coins, count);
        Credit(shared.PendingCoins, count);
    } else if (type == ResourceType::Crystals) {
        shared.EarnCrystals(count);
        Credit(shared.PendingCrystals, count);
    }
    _game.saveLoadService.SaveData();
}

void ResourceGrants::ReleaseInSteps(ResourceType type, int count, int steps, float delay) {
    const SharedData& shared = _game.sharedData;
    const int share = TruncateToInt(std::floor(static_cast<float>(count) / static_cast<float>(steps)));
    for (int step = 0; step < steps; ++step) {
        // The last step takes what rounding left over: 10 in 4 steps gives 2, 2, 2 and 4. If the
        // count is smaller than the steps, the shares are 0 and all of it lands at the end.
        const int amount = step + 1 < steps ? share : count - step * share;
        // The version is bound now, when the step is scheduled, to be compared on arrival.
        _tasks.After(RealSeconds(delay + Grant::GetEffectArrivalDelay(step)),
                     std::bind_front(&ResourceGrants::OnPendingResourceArrived, this, type, amount,
                                     shared.PendingResourcesVersion));
    }
}

void ResourceGrants::ShowResourceVFX(ResourceType type, int effectsCount) {
    if (type == ResourceType::Coins)
        _game.vfxService.ShowMenuCoinsVFX(effectsCount);
    else if (type == ResourceType::Crystals)
        _game.vfxService.ShowMenuCrystalVFX(effectsCount);
}

void ResourceGrants::OnPendingResourceArrived(ResourceType type, int amount, int pendingVersion) {
    SharedData& shared = _game.sharedData;
    // An arrival from before a change of version belongs to pending amounts that no longer stand,
    // so it must not lower the new ones.
    if (pendingVersion != shared.PendingResourcesVersion)
        return;
    if (type == ResourceType::Coins)
        shared.PendingCoins = std::max(0, shared.PendingCoins - amount);
    else if (type == ResourceType::Crystals)
        shared.PendingCrystals = std::max(0, shared.PendingCrystals - amount);
    _game.signalBus.Fire<UpdateCurrencySignal>();
}
