#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/platform/KeyValueStore.h"

#include <filesystem>

/// The machine as the engine sees it. Whoever runs the game owns the parts, real or twins, and outlives the engine.
struct Platform {
    /// Hears every line that the game logs.
    Log& log;
    KeyValueStore& store;
    Device& device;
    Http& http;
    AudioOutput& audio;
    /// Where the game may keep files of its own; empty when there is no such place.
    std::filesystem::path dataFolder;
};
