#pragma once

#include "engine/base/Subscription.h"

class ResourceGrants;
class SceneInstaller;

/// With cheats enabled: Z and X shake the camera, M grants coins, and C or three fingers toggle the cheats screen.
class DeveloperKeys {
public:
    DeveloperKeys(SceneInstaller& game, ResourceGrants& grants);

private:
    void Tick();

    SceneInstaller& _game;
    ResourceGrants& _grants;
    /// False from a toggle until every finger is lifted.
    bool _canSwitchCheats = true;
    Subscription _tick;
};
