/*
 * Turns show and hide signals into a single pointer on the overlay. The id of the active hint is
 * the state that showing, hiding and resetting share: it blocks other hints and tells what to
 * undo. Hiding one hint can lead straight on to the next.
 */
#include "game/guidance/hints/HintService.h"

#include "engine/base/SignalBus.h"
#include "engine/scene/Node.h"
#include "game/content/HintIds.h"
#include "game/content/HintsDataSO.h"
#include "game/core/SharedData.h"
#include "game/guidance/GuidanceOverlay.h"
#include "game/signals/FlowSignals.h"
#include "game/signals/HintSignals.h"

HintService::HintService(const HintsDataSO& hints, const SharedData& sharedData, SignalBus& signalBus)
    : _hints(hints), _sharedData(sharedData), _signalBus(signalBus) {}

void HintService::Init(GuidanceOverlay& overlay, Node& evolutionSubTab) {
    _overlay = &overlay;
    _evolutionSubTab = evolutionSubTab;
    _subscriptions += _signalBus.Subscribe<ShowHintSignal>(
        [this](const ShowHintSignal& signal) { ShowHint(signal.HintId, signal.HintObject.Get()); });
    _subscriptions +=
        _signalBus.Subscribe<HideHintSignal>([this](const HideHintSignal& signal) { HideHint(signal.HintId); });
}

void HintService::Dispose() {
    Reset();
    _subscriptions.Clear();
}

void HintService::Reset() {
    // Without an active hint the overlay may belong to a lesson, so it is left alone.
    if (!_currentHintId)
        return;
    if (_hints.hintsData[*_currentHintId].pauseOnHintShow)
        _signalBus.Fire(SetPauseSignal{false});
    _overlay->Hide();
    _currentHintId.reset();
}

void HintService::CheatHideActiveHint() {
    _overlay->Hide();
    Reset();
}

void HintService::ShowHint(int hintId, Node* element) {
    if (_sharedData.CheatTutorial || _currentHintId || !element)
        return;
    const HintData& hint = _hints.hintsData.at(hintId);
    _currentHintId = hintId;
    // A hint of another type draws nothing here, yet still becomes active, blocks others and may
    // pause.
    if (hint.hintType == HintType::Frame)
        _overlay->Show(*element, TutorialHintType::Frame, {});
    if (hint.pauseOnHintShow)
        _signalBus.Fire(SetPauseSignal{true});
}

void HintService::HideHint(int hintId) {
    // A request to hide a hint that isn't the active one changes nothing.
    if (_currentHintId != hintId)
        return;
    // The reset must come first, since `ShowHint` refuses while an id is held.
    Reset();
    StartNewHintIfNeeded(hintId);
}

void HintService::StartNewHintIfNeeded(int hiddenHintId) {
    if (hiddenHintId == HintIds::UpgradesTabForEvolution)
        ShowHint(HintIds::EvolutionSubTab, _evolutionSubTab.Get());
}
