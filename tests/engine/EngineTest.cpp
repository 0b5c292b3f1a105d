/*
 * Drives a whole engine on a headless platform, without a window. The tests post input, step the
 * engine by hand and look at what it then reports or what the listeners heard. They cover
 * suspension, the keyboard and quitting.
 */
#include "engine/Engine.h"

#include "engine/platform/HeadlessPlatform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"

#include <gtest/gtest.h>

namespace {

using Phase = TouchInput::Phase;

class EngineTest : public testing::Test {
protected:
    // All of the events are posted before the one step, so they fall into the same frame.
    void Step(std::initializer_list<InputEvent> input = {}) {
        for (const InputEvent& event : input)
            engine.Post(event);
        engine.Step(0.01);
    }

    // Declared before the engine, which is built from its parts and has to be destroyed first.
    HeadlessPlatform platform;
    Engine engine{platform.Parts(), ASSETS_DIR, 1};
};

TEST_F(EngineTest, ASuspensionHoldsTheGameAndGivesTheInputToTheOverlay) {
    std::string heard;
    Subscriptions listening;
    listening += engine.GetScene().Canvas().Create<Button>("Game", Fill()).Clicked.Subscribe([&] { heard += "game "; });
    listening +=
        engine.Overlay().Canvas().Create<Button>("Cover", Fill()).Clicked.Subscribe([&] { heard += "cover "; });
    Step({TouchInput{Phase::Down, 1}});
    EXPECT_EQ(engine.TouchCount(), 1);

    listening += engine.GetHttp().Get("https://example.org", [&](HttpResponse) { heard += "response "; });
    engine.SetSuspended(true);
    // A full tap, which only the cover hears. The frame count stays at the 1 of the first step.
    Step({TouchInput{Phase::Down, 2}, TouchInput{Phase::Up, 2}});
    EXPECT_EQ(engine.GetRuntime().clock.Frame(), 1u);

    engine.SetSuspended(false);
    EXPECT_EQ(engine.TouchCount(), 0);
    // Touch 1 went down on the game's button before the suspension, which forgot it, so its
    // release is no click.
    Step({TouchInput{Phase::Up, 1}});
    EXPECT_EQ(heard, "cover response ");
}

TEST_F(EngineTest, AKeyCountsForOneFrameUnlessATextFieldTakesIt) {
    Step({KeyInput{Key::C}});
    EXPECT_TRUE(engine.WasPressed(Key::C));
    Step({KeyInput{Key::C, true}});
    EXPECT_FALSE(engine.WasPressed(Key::C));

    const auto& field = engine.GetScene().Canvas().Create<InputField>("Field", Fill(), TextStyle{});
    // The tap gives the field the focus, so the C goes there. Backspace then takes the "d" off
    // "cd".
    Step({TouchInput{Phase::Down}, TouchInput{Phase::Up}, KeyInput{Key::C}, TextInput{"cd"}, KeyInput{Key::Backspace}});
    EXPECT_FALSE(engine.WasPressed(Key::C));
    EXPECT_EQ(field.Text(), "c");
}

TEST_F(EngineTest, QuittingFlushesTheStoreAfterTheListeners) {
    // The store is not yet flushed when the listeners run, so what they save on quitting is still
    // written.
    const auto listening = engine.Quitting.Subscribe([&] { EXPECT_EQ(platform.store.FlushCount(), 0); });
    engine.Quit();
    EXPECT_EQ(platform.store.FlushCount(), 1);
}

} // namespace
