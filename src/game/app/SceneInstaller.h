#pragma once

#include "engine/Engine.h"
#include "game/app/LaunchOptions.h"

/// The game: it owns one of each service and hands them to one another.
class SceneInstaller {
public:
    SceneInstaller(Engine&, const LaunchOptions&) {}
};
