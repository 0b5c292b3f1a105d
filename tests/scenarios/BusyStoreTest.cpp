#include "engine/platform/Database.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/platform/TextsFile.h"
#include "game/content/LanguageType.h"
#include "tests/scenarios/Scenario.h"
#include "tools/playtest/autoplay/Autoplay.h"

namespace {

/// A game on a data folder of its own, whose store a backup program may hold.
class BusyStore : public Scenario {
protected:
    BusyStore() { options.launch.dataFolder = data.Path(); }

    struct Progress {
        int played = 0;
        int coins = 0;
    };

    /// Plays while the backup holds the store. Answers what the player has then.
    Progress PlayWhileHeld(int battles) {
        backup.emplace(data.Path() / "store.db");
        backup->Run("BEGIN IMMEDIATE");
        Autoplay(Player(), AutoplayGoal::Battles(battles));
        expectsErrors = true;
        return {Save().playedTimes, Save().coins};
    }
    bool IsAnythingUnsaved() const { return std::filesystem::exists(data.Path() / "store.db.unsaved"); }

    const TemporaryFolder data;
    std::optional<Database> backup;
};

// A backup program holds the store from one battle on until after the game was quit.
TEST_F(BusyStore, ABattlePlayedWhileAnotherProgramHoldsTheStoreOutlivesTheQuit) {
    StartNew();
    Autoplay(Player(), AutoplayGoal::Battles(1));
    const auto [played, coins] = PlayWhileHeld(1);
    Player().Quit();
    EXPECT_THAT(Player().Errors(), testing::Contains(testing::HasSubstr("store.db.unsaved")));

    backup.reset();
    Player().Restart();
    EXPECT_EQ(Save().playedTimes, played);
    EXPECT_EQ(Save().coins, coins);
    EXPECT_EQ(StoredSave().playedTimes, played);
    Player().Quit();
    EXPECT_FALSE(IsAnythingUnsaved());
}

// The game is killed after some battles that it could not write, and starts again while the store is still held.
TEST_F(BusyStore, BattlesPlayedWhileAnotherProgramHoldsTheStoreOutliveAKill) {
    StartNew();
    const auto [played, coins] = PlayWhileHeld(3);
    Player().KillAndRestart();
    EXPECT_EQ(Save().playedTimes, played);
    EXPECT_EQ(Save().coins, coins);

    backup.reset();
    Player().Quit();
    EXPECT_FALSE(IsAnythingUnsaved());
}

// What a tool left of the kept texts holds no save, and the store holds the player's.
TEST_F(BusyStore, KeptTextsWithoutASaveLeaveThePlayerWhereTheyWere) {
    StartNew([](SaveData& save) {
        save.playedTimes = 92;
        save.coins = 306;
    });
    Player().Quit();
    WriteTextsFile(data.Path() / "store.db.unsaved", {{{std::string(LanguageKey), "German"}}, 1});
    Player().Restart();
    EXPECT_EQ(Save().playedTimes, 92);
    EXPECT_EQ(Save().coins, 306);
}

} // namespace
