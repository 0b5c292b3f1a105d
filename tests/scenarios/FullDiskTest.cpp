#include "engine/platform/SqliteStore.h"
#include "tests/engine/platform/SmallDisk.h"
#include "tests/scenarios/Scenario.h"
#include "tools/playtest/autoplay/Autoplay.h"

namespace {

using FullDisk = Scenario;

// Another app fills the phone's storage during play and gives some of it back, less than the store's log can take.
TEST_F(FullDisk, WhatThePlayerHadAtQuittingIsStored) {
    const SmallDisk disk(1'000'000);
    if (!disk.CannotMount().empty())
        GTEST_SKIP() << disk.CannotMount();
    options.launch.dataFolder = disk.Path();
    StartNew();
    Autoplay(Player(), AutoplayGoal::Battles(5));
    disk.Fill("download", 1'000'000);
    Autoplay(Player(), AutoplayGoal::Battles(5));
    std::filesystem::remove(disk.Path() / "download");
    disk.Fill("download", 700'000);
    Autoplay(Player(), AutoplayGoal::Battles(20));

    const std::string had = TextOf(Save());
    Player().Quit();
    Log log;
    EXPECT_EQ(SqliteStore(disk.Path(), log).Get(SaveLoadService::SavesKey), had);
}

} // namespace
