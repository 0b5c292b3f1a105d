#pragma once

#include "engine/base/Subscription.h"

#include <map>
#include <string>
#include <string_view>

class Playtest;

/// While it lives, a frame throws if it stored a save that a load would have to repair, or if a state that should only
/// be a passing one has lasted. A way out through the settings or a restart would hide both.
class Watchdog {
public:
    explicit Watchdog(Playtest& playtest);
    Watchdog(const Watchdog&) = delete;

private:
    void CheckSave();
    void CheckStates();
    void MustPass(std::string_view state, bool holds);

    Playtest& _playtest;
    std::string _checkedSave;
    double _nextLook = 0;
    /// In how many looks in a row each state was seen.
    std::map<std::string_view, int> _sightings;
    Subscriptions _subscriptions;
};
