#pragma once

#include "engine/base/Subscription.h"
#include "engine/base/Weak.h"

#include <optional>

class GuidanceOverlay;
class Node;
class SharedData;
class SignalBus;
struct HintsDataSO;

/// Single pointers outside the lessons, asked for and withdrawn by signals. While one is active, others are dropped.
class HintService {
public:
    HintService(const HintsDataSO& hints, const SharedData& sharedData, SignalBus& signalBus);

    void Init(GuidanceOverlay& overlay, Node& evolutionSubTab);
    void Dispose();

    /// Ends the active hint, and starts none after it.
    void Reset();
    /// As `Reset`, and clears the overlay of a lesson too.
    void CheatHideActiveHint();
    std::optional<int> CurrentHintId() const { return _currentHintId; }

private:
    void ShowHint(int hintId, Node* element);
    void HideHint(int hintId);
    void StartNewHintIfNeeded(int hiddenHintId);

    const HintsDataSO& _hints;
    const SharedData& _sharedData;
    SignalBus& _signalBus;
    GuidanceOverlay* _overlay = nullptr;
    Weak<Node> _evolutionSubTab;
    std::optional<int> _currentHintId;
    Subscriptions _subscriptions;
};
