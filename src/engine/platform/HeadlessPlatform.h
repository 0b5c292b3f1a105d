#pragma once

#include "engine/platform/MemoryStore.h"
#include "engine/platform/Platform.h"
#include "engine/platform/VirtualDevice.h"
#include "engine/platform/VirtualHttp.h"

/// A platform of twins only, for tests: `Engine engine(headless.Parts(), assetsFolder, seed);`.
struct HeadlessPlatform {
    Log log;
    MemoryStore store;
    VirtualDevice device;
    VirtualHttp http;
    SilentOutput audio;

    Platform Parts() { return {log, store, device, http, audio, {}}; }
};
