#include "tools/playtest/Playtest.h"

#include <benchmark/benchmark.h>

/// A headless frame of the game as it starts. Running 200 times faster than real time leaves 83 microseconds.
static void MenuFrame(benchmark::State& state) {
    Playtest playtest;
    playtest.Wait(5);
    for ([[maybe_unused]] auto iteration : state)
        playtest.Step();
}
BENCHMARK(MenuFrame)->Unit(benchmark::kMicrosecond);
