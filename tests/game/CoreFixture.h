#pragma once

#include "engine/assets/Localization.h"
#include "engine/base/SignalBus.h"
#include "engine/platform/MemoryStore.h"
#include "engine/platform/VirtualDevice.h"
#include "engine/scene/Runtime.h"
#include "game/content/Content.h"
#include "game/core/DateTimeService.h"
#include "game/core/InitialDataSO.h"
#include "game/core/SaveLoadService.h"
#include "game/core/SharedData.h"

#include <gmock/gmock.h>

/// The game's core on a new game's save, with the real catalogues for a test to bend and an empty store.
class CoreFixture : public testing::Test {
protected:
    CoreFixture() {
        sharedData.SaveData = sharedData.OldSaveData = initialData.initData;
        dateTime.Init();
    }

    Runtime runtime;
    SignalBus signalBus;
    MemoryStore store;
    VirtualDevice device;
    Localization localization{ASSETS_DIR "/text"};
    Content content = Content::Load(ASSETS_DIR);
    InitialDataSO initialData = InitialDataSO::Load(ASSETS_DIR, content);
    SharedData sharedData{content, signalBus, runtime.clock, localization};
    SaveLoadService saveLoad{sharedData, initialData, content, store, device, runtime.log};
    DateTimeService dateTime{device, sharedData, signalBus};
    SaveData& save = sharedData.SaveData;

    /// The lines logged at error level.
    std::vector<std::string> errors;

private:
    Subscription _logging = runtime.log.Written.Subscribe([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error)
            errors.emplace_back(line);
    });
};
