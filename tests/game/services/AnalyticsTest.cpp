/*
 * Runs AnalyticsService against the local provider and the local remote config instead of
 * recording stubs. Events sent before start-up are queued and released once the provider is ready,
 * while ad revenue goes out immediately. A second test writes directly to the provider to check
 * that its files stop growing.
 */
#include "engine/assets/Localization.h"
#include "engine/base/SignalBus.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/platform/VirtualDevice.h"
#include "engine/scene/Runtime.h"
#include "game/app/AnalyticsStartUp.h"
#include "game/content/Content.h"
#include "game/core/SharedData.h"
#include "game/services/Settings.h"
#include "game/services/analytics/AnalyticsService.h"
#include "game/services/analytics/LocalAnalytics.h"
#include "game/services/analytics/LocalRemoteConfig.h"

#include <gmock/gmock.h>

namespace {

// The folder is declared before the provider that writes into it, so it is destroyed after it.
class Analytics : public testing::Test {
protected:
    TemporaryFolder folder;
    Runtime runtime;
    VirtualDevice device;
    Content content;
    Localization localization;
    SignalBus signalBus;
    Settings settings{.remoteConfig = {{"branch_index", 4}}};
    SharedData sharedData{content, signalBus, runtime.clock, localization};
    LocalAnalytics provider{folder.Path(), device, runtime.scheduler};
    LocalRemoteConfig remoteConfig{settings.remoteConfig, device, runtime.scheduler};
    AnalyticsService service{provider, provider, content.analytics, settings.ads, sharedData, signalBus, runtime.log};
};

TEST_F(Analytics, EventsWaitForTheProviderButRevenueDoesNot) {
    std::vector<std::string> sent;
    const Subscription listener = provider.Logged.Subscribe([&](const AnalyticsEvent& event) {
        sent.push_back(fmt::format("{}/{}", event.name, event.parameters.size()));
    });
    service.Init();
    service.SendCustomAnalyticsEvent("first", "");
    service.SendCustomAnalyticsEventWithParams("second", {{"a", "1"}, {"b", "2"}});
    service.SendCustomAnalyticsEvent("third", "text");
    service.SendAdEvent({.revenue = 0.01});

    AnalyticsStartUp startUp(provider, remoteConfig, sharedData, signalBus, runtime.log);
    startUp.Start();
    // Provider and remote config answer through the scheduler, so a few frames have to pass before
    // start-up completes and the queue is released.
    for (int frame = 0; frame < 3; ++frame) {
        runtime.clock.Advance(0.01);
        runtime.scheduler.ResumeDue();
    }
    service.SendCustomAnalyticsEvent("fourth", "");
    // Revenue overtakes the waiting events. Among those, the plain ones leave before those with
    // parameters, so third comes ahead of second. An empty text gives no parameter when queued but
    // one when sent directly, as first and fourth show.
    EXPECT_THAT(sent, testing::ElementsAre("ad_impression/6", "first/0", "third/1", "second/2", "fourth/1"));
    EXPECT_EQ(sharedData.RemoteConfigBranchIndex, 4);
}

TEST_F(Analytics, TheFilesStayBounded) {
    for (int i = 0; i < 2000; ++i)
        provider.LogEvent({"long", {{"Data", std::string(1000, 'x')}}});
    std::uintmax_t total = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path()))
        total += file.file_size();
    // The lower bound proves that enough was written to reach the limit. The upper one allows two
    // full files plus 2000 bytes, because an event of over 1000 bytes may run past the edge.
    EXPECT_GE(total, LocalAnalytics::LargestFile);
    EXPECT_LE(total, 2 * LocalAnalytics::LargestFile + 2000);
}

} // namespace
