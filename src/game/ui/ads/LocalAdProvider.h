#pragma once

#include "engine/tasks/TaskScope.h"
#include "game/services/ads/AdProvider.h"

class Engine;
class Node;

/// The ad provider that needs no network. Its "ad" is a card of our own on the overlay, under which the game stands
/// still. It earns no money, and so reports none.
class LocalAdProvider : public AdProvider {
public:
    explicit LocalAdProvider(Engine& engine);
    ~LocalAdProvider() override;

    void SetSdkKey(const std::string& key) override { _hasKey = !key.empty(); }
    void Start() override;
    void SetUserConsent(bool hasConsent) override { _hasConsent = hasConsent; }
    void SetDoNotSell(bool doNotSell) override { _doNotSell = doNotSell; }
    void SetMuted(bool isMuted) override { _isMuted = isMuted; }

    void LoadRewarded(const std::string& unitId) override;
    bool IsRewardedReady(const std::string& unitId) const override;
    void ShowRewarded(const std::string& unitId, const std::string& placement) override;

    void ShowMediationDebugger() override;

private:
    enum class State { NotStarted, Starting, Idle, Loading, Ready, Showing };

    void OnAdClosed(const AdInfo& adInfo, bool wasWatched);
    /// Suspends the game, and returns a node over all of it.
    Node& Cover(std::string name);
    void Uncover();

    Engine& _engine;
    TaskScope _tasks;
    State _state = State::NotStarted;
    std::string _unitId;
    bool _hasKey = false;
    bool _hasConsent = false;
    bool _doNotSell = false;
    bool _isMuted = false;
    int _shownCount = 0;
    int _watchedCount = 0;
};
