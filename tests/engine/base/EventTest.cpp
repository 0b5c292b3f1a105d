/*
 * Checks that listeners may subscribe, unsubscribe or destroy the event while it is being raised,
 * and that a bus sorts signals by type.
 */
#include "engine/base/SignalBus.h"

#include <gmock/gmock.h>

TEST(Event, ListenersMayChangeTheListDuringARaise) {
    Event<int> event;
    std::string heard;
    Subscription first, second, late;
    first = event.Subscribe([&](int) {
        heard += "a";
        first.Reset();
        second.Reset();
        late = event.Subscribe([&] { heard += "L"; });
    });
    second = event.Subscribe([&] { heard += "b"; });
    const Subscription third = event.Subscribe([&](int value) { heard += std::to_string(value); });
    // The first raise adds "a", skips the dropped "b", adds "1" and leaves the new listener for
    // later; the second adds "2" and "L".
    event(1);
    event(2);
    EXPECT_EQ(heard, "a12L");
}

TEST(Event, MayBeDestroyedByItsListenerAndOutlivedByItsHandles) {
    auto event = std::make_unique<Event<>>();
    const Subscription first = event->Subscribe([&] { event.reset(); });
    // A raise has to stop once its event is gone, so this listener must stay unheard.
    const Subscription second = event->Subscribe([] { FAIL(); });
    (*event)();
}

TEST(SignalBus, DeliversByTypeUntilTheHandleIsDropped) {
    struct Scored {
        int points = 1;
    };
    struct Other {};
    SignalBus bus;
    int total = 0;
    {
        const Subscription scored = bus.Subscribe<Scored>([&](const Scored& signal) { total += signal.points; });
        bus.Fire(Scored{10});
        bus.Fire<Scored>();
        bus.Fire<Other>();
    }
    bus.Fire(Scored{100});
    // 10 and the default 1 make 11.
    EXPECT_EQ(total, 11);
}
