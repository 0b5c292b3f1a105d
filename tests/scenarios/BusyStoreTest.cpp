#include "engine/platform/Database.h"
#include "engine/platform/TemporaryFolder.h"
#include "tests/scenarios/Scenario.h"
#include "tools/playtest/autoplay/Autoplay.h"

namespace {

using BusyStore = Scenario;

// A backup program holds the store from one battle on until after the game was quit.
TEST_F(BusyStore, ABattlePlayedWhileAnotherProgramHoldsTheStoreOutlivesTheQuit) {
    const TemporaryFolder data;
    options.launch.dataFolder = data.Path();
    StartNew();
    Autoplay(Player(), AutoplayGoal::Battles(1));
    std::optional<Database> backup(std::in_place, data.Path() / "store.db");
    backup->Run("BEGIN IMMEDIATE");
    Autoplay(Player(), AutoplayGoal::Battles(1));
    const int played = Save().playedTimes;
    const int coins = Save().coins;
    Player().Quit();
    EXPECT_THAT(Player().Errors(), testing::Contains(testing::HasSubstr("store.db.unsaved")));
    expectsErrors = true;

    backup.reset();
    Player().Restart();
    EXPECT_EQ(Save().playedTimes, played);
    EXPECT_EQ(Save().coins, coins);
    EXPECT_EQ(StoredSave().playedTimes, played);
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "store.db.unsaved"));
}

} // namespace
