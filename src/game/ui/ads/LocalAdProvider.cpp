/*
 * Stands in for an ad network with an ad drawn on the engine's overlay while the game is
 * suspended. Starting and loading answer through events a frame later; a show needs a loaded ad
 * and ends in `OnAdClosed`. Each ad is used up by its show, so the next one has to be loaded
 * again.
 */
#include "game/ui/ads/LocalAdProvider.h"

#include "engine/Engine.h"
#include "engine/base/Enum.h"
#include "game/ui/ads/AdDebuggerPanel.h"
#include "game/ui/ads/StandInAd.h"

LocalAdProvider::LocalAdProvider(Engine& engine) : _engine(engine), _tasks(engine.GetRuntime().scheduler) {}

LocalAdProvider::~LocalAdProvider() {
    // Keeps the engine from staying suspended if the provider goes while a cover is up.
    Uncover();
}

void LocalAdProvider::Start() {
    _state = State::Starting;
    // Answers on the next frame, so that `Initialized` is not raised inside the caller's own call.
    _tasks.After(NextFrame(), [this] {
        _state = State::Idle;
        Initialized();
    });
}

void LocalAdProvider::LoadRewarded(const std::string& unitId) {
    _unitId = unitId;
    _state = State::Loading;
    _tasks.After(NextFrame(), [this] {
        _state = State::Ready;
        Loaded();
    });
}

bool LocalAdProvider::IsRewardedReady(const std::string& unitId) const {
    // Only the unit asked for last can be ready; loading another replaces it.
    return _state == State::Ready && unitId == _unitId;
}

void LocalAdProvider::ShowRewarded(const std::string& unitId, const std::string& placement) {
    const AdInfo adInfo{
        .networkName = "local", .adUnitIdentifier = unitId, .placement = placement, .adFormat = "rewarded"};
    // A suspended engine may already have a cover up. The state is left alone, so a loaded ad
    // stays ready for another try.
    if (!IsRewardedReady(unitId) || _engine.IsSuspended()) {
        DisplayFailed(adInfo);
        return;
    }

    _state = State::Showing;
    ++_shownCount;
    Cover("StandInAd").Add<StandInAd>([this, adInfo](bool wasWatched) { OnAdClosed(adInfo, wasWatched); });
    Displayed(adInfo);
}

void LocalAdProvider::ShowMediationDebugger() {
    if (_engine.IsSuspended())
        return;

    const auto yesOrNo = [](bool flag) { return flag ? "yes" : "no"; };
    const std::vector<AdDebuggerPanel::Row> rows{{"State", std::string(ToString(_state))},
                                                 {"SDK key given", yesOrNo(_hasKey)},
                                                 {"Ad unit", _unitId.empty() ? "none" : _unitId},
                                                 {"User consent", yesOrNo(_hasConsent)},
                                                 {"Do not sell", yesOrNo(_doNotSell)},
                                                 {"Muted", yesOrNo(_isMuted)},
                                                 {"Ads shown", std::to_string(_shownCount)},
                                                 {"Ads watched", std::to_string(_watchedCount)}};
    Cover("AdDebugger").Add<AdDebuggerPanel>("Local ads", rows, [this] { Uncover(); });
}

void LocalAdProvider::OnAdClosed(const AdInfo& adInfo, bool wasWatched) {
    Uncover();
    // Set before the events, so that a listener which loads the next ad at once does not have its
    // `Loading` state overwritten.
    _state = State::Idle;
    if (wasWatched) {
        ++_watchedCount;
        // The reward comes before `Hidden`; an ad closed early raises `Hidden` alone.
        RewardReceived(adInfo);
    }
    Hidden(adInfo);
}

Node& LocalAdProvider::Cover(std::string name) {
    _engine.SetSuspended(true);
    return _engine.Overlay().Canvas().AddChild(std::move(name), Fill());
}

void LocalAdProvider::Uncover() {
    // Clears the whole overlay, whichever cover is up, so it also serves when there is none.
    _engine.Overlay().Canvas().DestroyChildren();
    _engine.SetSuspended(false);
}
