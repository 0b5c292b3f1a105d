/*
 * Binds each kind of quest to the signal it counts. `QuestBase` asks for the subscription when an
 * unfinished quest is activated, holds it, and drops it on completion; the handlers only decide
 * whether and by how much to advance.
 */
#pragma once

// The kinds of quest, which differ only in what they count.

#include "game/guidance/quests/QuestBase.h"
#include "game/signals/AdsSignals.h"
#include "game/signals/BattleSignals.h"

class CollectCoinsQuest : public QuestBase {
public:
    using QuestBase::QuestBase;

private:
    Subscription StartCounting(SignalBus& signalBus) override {
        // Progress grows by the coins in the signal, so one signal can finish the quest.
        return signalBus.Subscribe<CoinCollectedBattleSignal>(
            [this](const CoinCollectedBattleSignal& signal) { Advance(signal.CollectedCoinsCount); });
    }
};

class DefeatEnemyQuest : public QuestBase {
public:
    using QuestBase::QuestBase;

private:
    Subscription StartCounting(SignalBus& signalBus) override {
        return signalBus.Subscribe<OnCharacterDeathSignal>([this](const OnCharacterDeathSignal& signal) {
            // The signal also reports the player's own losses, which must not count.
            if (signal.IsEnemy)
                Advance();
        });
    }
};

class SpawnUnitQuest : public QuestBase {
public:
    // Must stay a value that no unit has as its id.
    static constexpr int AnyCharacter = -1;

    SpawnUnitQuest(QuestData questData, const QuestContext& context, int characterId)
        : QuestBase(std::move(questData), context), _characterId(characterId) {}

private:
    Subscription StartCounting(SignalBus& signalBus) override {
        return signalBus.Subscribe<OnPlayerCharacterSpawnSignal>([this](const OnPlayerCharacterSpawnSignal& signal) {
            if (_characterId == AnyCharacter || _characterId == signal.Id)
                Advance();
        });
    }

    // A unit id as the spawn signal carries it, not a position in the stage.
    int _characterId;
};

/// Counts each time a signal is fired.
template <class Signal>
class SignalCountingQuest : public QuestBase {
public:
    using QuestBase::QuestBase;

private:
    Subscription StartCounting(SignalBus& signalBus) override {
        // The signal's contents are ignored: each firing is worth one.
        return signalBus.Subscribe<Signal>([this] { Advance(); });
    }
};

using ProduceFoodQuest = SignalCountingQuest<FoodProducedSignal>;
using WatchAdsQuest = SignalCountingQuest<RewardedWatchedSignal>;
