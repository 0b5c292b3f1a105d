#include "engine/platform/SqliteStore.h"

#include "engine/platform/TemporaryFolder.h"
#include "tests/engine/platform/SmallDisk.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <limits>
#include <thread>

namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// While it lives, no file can grow beyond a size.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

class SqliteStoreTest : public testing::Test {
protected:
    void Reopen() { store.emplace(folder.Path(), log); }

    /// What a process killed now would find at its next start.
    std::optional<std::string> Surviving(const std::string& key) {
        const TemporaryFolder copy;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            // The store's own thread may have just put a file in place of this one.
            std::error_code gone;
            std::filesystem::copy(entry.path(), copy.Path() / entry.path().filename(), gone);
        }
        return SqliteStore(copy.Path(), log).Get(key);
    }
    /// Leaves the closed store as a version of the game before the count of generations did, once it had taken in the
    /// kept texts of `number`.
    void LeaveAsAnOlderVersion(std::int32_t number) {
        Database stored(file);
        stored.Run(fmt::format("PRAGMA user_version = {}", number).c_str());
        stored.Run("PRAGMA application_id = 0");
    }
    /// Whether a process killed within a moment from now would find the text at its next start.
    bool SurvivesSoon(const std::string& key, const std::string& text) {
        for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
             std::chrono::steady_clock::now() < until;)
            if (Surviving(key) == text)
                return true;
        return false;
    }

    TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "store.db";
    std::filesystem::path unsaved = folder.Path() / "store.db.unsaved";
    Log log;
    int errors = 0;
    std::string lastError;
    Subscription listening = log.Written.Subscribe([this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) {
            ++errors;
            lastError = message;
        }
    });
    std::optional<SqliteStore> store{std::in_place, folder.Path(), log};
};

TEST_F(SqliteStoreTest, KeepsWhatWasCommittedAndNothingOfAnUnfinishedFrame) {
    const std::string bytes = "a\0\xff'Жук"s;
    store->Set("old", "1");
    store->Commit();
    store->DeleteAll();
    store->Set("bytes", bytes);
    store->Set("empty", "");
    store->Set("gone", "1");
    store->Delete("gone");
    EXPECT_EQ(store->Get("bytes"), bytes);
    EXPECT_EQ(Surviving("old"), "1");
    EXPECT_EQ(Surviving("bytes"), std::nullopt);

    store->Commit();
    EXPECT_EQ(Surviving("bytes"), bytes);
    Reopen();
    EXPECT_EQ(store->Get("empty"), "");
    EXPECT_EQ(store->Get("old"), std::nullopt);
    EXPECT_EQ(store->Get("gone"), std::nullopt);
}

TEST_F(SqliteStoreTest, TurnsAwayASecondCopy) {
    EXPECT_THAT([&] { SqliteStore(folder.Path(), log); }, ThrowsMessage<std::exception>(HasSubstr("already running")));
    store->Set("key", "text");
    store->Commit();
    EXPECT_EQ(Surviving("key"), "text");
}

TEST_F(SqliteStoreTest, MovesEachDamagedFileAside) {
    store->Set("key", std::string(20'000, 'x'));
    store->Commit();
    store.reset();
    const std::string whole = ReadFile(file);
    std::string unwritable = whole;
    unwritable[18] = 9; // The version of the format that it takes to write the file.
    int number = 0;
    for (const std::string& damaged : {"not a database"s, unwritable, whole.substr(0, whole.size() / 2),
                                       whole.substr(0, 4096) + std::string(whole.size() - 4096, '\x7f')}) {
        store.reset();
        std::ofstream(file, std::ios::binary) << damaged;
        Reopen();
        EXPECT_EQ(store->Get("key"), std::nullopt);
        EXPECT_TRUE(ReadFile(fmt::format("{}.damaged-{}", file.string(), ++number)) == damaged) << number;
        store->Set("key", "new");
        store->Commit();
        EXPECT_EQ(Surviving("key"), "new");
    }
}

TEST_F(SqliteStoreTest, AFailedWriteKeepsTheLastStateAndIsTriedAgain) {
    const auto passFrames = [&] {
        for (int frame = 0; frame < 200; ++frame)
            store->Commit();
    };
    // What the terminal shows, which is no more than the warnings and errors.
    std::string lastPrinted;
    const Subscription printing = log.Written.Subscribe([&](LogLevel level, std::string_view text) {
        if (level >= LogLevel::Warning)
            lastPrinted = text;
    });
    store->Set("coins", "1");
    store->Commit();
    {
        const FullDisk full(100'000);
        store->Set("coins", "2");
        store->Set("large", std::string(500'000, 'x'));
        passFrames();
    }
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(store->Get("coins"), "2");
    EXPECT_EQ(Surviving("coins"), "1");
    passFrames();
    EXPECT_EQ(Surviving("coins"), "2");
    // A player who saw the error also sees it end.
    EXPECT_THAT(lastPrinted, HasSubstr("store.db can be written again"));
}

/// A text of about the size of a save, another one at each call.
std::string NextSave() {
    static int number = 0;
    return fmt::format("{:05}", ++number) + std::string(5000, 's');
}

TEST_F(SqliteStoreTest, TheLogStaysSmall) {
    std::uintmax_t largest = 0;
    for (int frame = 0; frame < 3000; ++frame) {
        store->Set("save", NextSave());
        store->Commit();
        largest = std::max(largest, std::filesystem::file_size(folder.Path() / "store.db-wal"));
    }
    EXPECT_LT(largest, 600'000);
}

// Space that another program takes and gives back, and then less room than the log would take.
TEST(SqliteStoreOnASmallDisk, SavesAgainAsSoonAsTheTextFits) {
    const SmallDisk disk(1'000'000);
    if (!disk.CannotMount().empty())
        GTEST_SKIP() << disk.CannotMount();
    Log log;
    std::optional<SqliteStore> store(std::in_place, disk.Path(), log);
    std::string last;
    const auto play = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            store->Set("save", last = NextSave());
            store->Commit();
        }
    };
    play(100);
    disk.Fill("download", 1'000'000);
    play(100);
    std::filesystem::remove(disk.Path() / "download");
    disk.Fill("download", 700'000);
    play(1000);
    store->Flush();
    store->Commit();
    store.reset();
    EXPECT_EQ(SqliteStore(disk.Path(), log).Get("save"), last);
}

TEST(SqliteStoreOnAReadOnlyDisk, SaysInOneLineThatItsFolderCannotBeWrittenAndWhatToDo) {
    const SmallDisk disk(1'000'000);
    if (!disk.CannotMount().empty())
        GTEST_SKIP() << disk.CannotMount();
    Log log;
    std::filesystem::create_directory(disk.Path() / "empty");
    SqliteStore(disk.Path() / "played", log).Set("coins", "7");
    disk.MakeReadOnly();
    const std::pair<const char*, const char*> cases[] = {
        {"empty", "Cannot write in the data folder"},
        {"played", "Cannot write in the data folder"},
        {"new", "Cannot make the data folder"},
    };
    for (const auto& [folder, said] : cases)
        EXPECT_THAT(
            [&] { SqliteStore(disk.Path() / folder, log); },
            ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(said), HasSubstr(folder),
                                                    HasSubstr("Name another with --data-dir"), Not(HasSubstr("\n")))))
            << folder;
}

TEST_F(SqliteStoreTest, AFileThatCannotBeOpenedIsNamed) {
    const std::filesystem::path other = folder.Path() / "other";
    std::filesystem::create_directories(other / "store.db");
    EXPECT_THAT([&] { SqliteStore(other, log); },
                ThrowsMessage<std::runtime_error>(HasSubstr("/store.db: unable to open database file")));
}

// Another program that writes to the file for half a second, then one that keeps it longer than a flush waits.
TEST_F(SqliteStoreTest, WaitsABitForAnotherProcessToLetGo) {
    Database other(file);
    other.Run("BEGIN IMMEDIATE");
    std::thread letGo([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        other.Run("COMMIT");
    });
    store->Set("coins", "1");
    store->Flush();
    store->Commit();
    letGo.join();
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(Surviving("coins"), "1");

    other.Run("BEGIN IMMEDIATE");
    const auto before = std::chrono::steady_clock::now();
    store->Set("coins", "2");
    store->Flush();
    store->Commit();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
    EXPECT_EQ(errors, 1);
    other.Run("COMMIT");
    store->Flush();
    store->Commit();
    EXPECT_EQ(Surviving("coins"), "2");

    // A frame that meets the lock holds the game up no longer than a stall may last; it tries again later.
    other.Run("BEGIN IMMEDIATE");
    store->Set("coins", "3");
    const auto frame = std::chrono::steady_clock::now();
    store->Commit();
    EXPECT_LT(std::chrono::steady_clock::now() - frame, std::chrono::milliseconds(500));
    other.Run("COMMIT");
}

// The game quits while a backup holds the file, and starts again before the backup is over.
TEST_F(SqliteStoreTest, WhatTheQuitCannotWriteIsTakenInAtTheNextStart) {
    store->Set("coins", "1");
    store->Set("gift", "1");
    store->Commit();
    Database other(file);
    other.Run("BEGIN IMMEDIATE");
    store->Set("coins", "2");
    store->Delete("gift");
    store->Flush();
    store->Commit();
    store.reset();
    EXPECT_THAT(lastError, HasSubstr(unsaved.string()));
    EXPECT_EQ(Surviving("coins"), "2");

    Reopen();
    EXPECT_EQ(store->Get("coins"), "2");
    EXPECT_EQ(store->Get("gift"), std::nullopt);
    other.Run("COMMIT");
    for (int frame = 0; frame < 100; ++frame)
        store->Commit();
    store.reset();
    EXPECT_FALSE(std::filesystem::exists(unsaved));
    Database stored(file);
    std::vector<std::string> texts;
    stored.Run("SELECT key, value FROM store", {},
               [&](auto row) { texts.push_back(fmt::format("{}={}", row[0], row[1])); });
    EXPECT_THAT(texts, testing::ElementsAre("coins=2"));
}

// The game is killed while its flush waits for a backup to let go of the file.
TEST_F(SqliteStoreTest, AGameKilledWhileItsFlushWaitsLosesNothing) {
    store->Set("coins", "1");
    store->Commit();
    Database other(file);
    other.Run("BEGIN IMMEDIATE");
    store->Set("coins", "2");
    std::optional<std::string> surviving;
    std::thread killed([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        surviving = Surviving("coins");
    });
    store->Flush();
    store->Commit();
    killed.join();
    EXPECT_EQ(surviving, "2");
}

// The game is killed after a commit has put the kept texts into the file, before it could remove them.
TEST_F(SqliteStoreTest, KeptTextsThatTheFileHasTakenInAreNotTakenInAgain) {
    Database other(file);
    other.Run("BEGIN IMMEDIATE");
    store->Set("coins", "1");
    store->Flush();
    store->Commit();
    const std::string kept = ReadFile(unsaved);
    other.Run("COMMIT");
    store->Set("coins", "2");
    for (int frame = 0; frame < 100; ++frame)
        store->Commit();
    store.reset();
    ASSERT_FALSE(std::filesystem::exists(unsaved));
    std::ofstream(unsaved, std::ios::binary) << kept;

    Reopen();
    EXPECT_EQ(store->Get("coins"), "2");
    store.reset();
    EXPECT_FALSE(std::filesystem::exists(unsaved));
}

// A battle is won, and another one, while a backup holds the file; the game is killed at any moment after each.
TEST_F(SqliteStoreTest, EachFrameThatAnotherProcessKeepsFromTheFileOutlivesAKill) {
    Database other(file);
    other.Run("BEGIN IMMEDIATE");
    for (const char* coins : {"1", "2"}) {
        store->Set("coins", coins);
        store->Commit();
        EXPECT_TRUE(SurvivesSoon("coins", coins)) << coins;
    }
    other.Run("COMMIT");
    for (int frame = 0; frame < 100; ++frame)
        store->Commit();
    store.reset();
    EXPECT_FALSE(std::filesystem::exists(unsaved));
    Reopen();
    EXPECT_EQ(store->Get("coins"), "2");
}

// Something is in the way of the kept texts, so a kill now would lose what the held file lacks. The player is told
// once, not at every frame.
TEST_F(SqliteStoreTest, KeptTextsThatCannotBeWrittenAreReportedOnce) {
    std::filesystem::create_directories(unsaved / "in the way");
    Database other(file);
    other.Run("BEGIN IMMEDIATE");
    int frame = 0;
    const auto play = [&] {
        store->Set("coins", std::to_string(++frame));
        store->Commit();
    };
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         errors < 2 && std::chrono::steady_clock::now() < until;)
        play();
    // As long as a frame takes, so that the kept texts are tried again and again.
    for (int more = 0; more < 100; ++more) {
        play();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    EXPECT_EQ(errors, 2);
    EXPECT_THAT(lastError, HasSubstr("lost if the game ends now"));
    other.Run("COMMIT");
}

// Kept texts were written to the store, and later ones too. The older are put back, as a tool that restores files
// might do.
TEST_F(SqliteStoreTest, KeptTextsOfAnOlderRunDoNotRollTheStoreBack) {
    Database other(file);
    std::string older;
    for (const char* coins : {"1", "2"}) {
        other.Run("BEGIN IMMEDIATE");
        store->Set("coins", coins);
        store->Flush();
        store->Commit();
        if (older.empty())
            older = ReadFile(unsaved);
        other.Run("COMMIT");
        for (int frame = 0; frame < 100; ++frame)
            store->Commit();
    }
    store.reset();
    std::ofstream(unsaved, std::ios::binary) << older;
    Reopen();
    EXPECT_EQ(store->Get("coins"), "2");
}

// An older version of the game numbered kept texts at random, and left in the store the number of the last that it
// took in. Those kept beside it when that version last ran are taken in whatever their number, unless it is the
// store's.
TEST_F(SqliteStoreTest, KeptTextsOfAnOlderVersionAreTakenInUnlessTheStoreHasThem) {
    const std::int32_t takenIn = 2'000'000'000;
    store->Set("coins", "1");
    store->Commit();
    for (const auto& [number, coins] : {std::pair{5, "2"s}, {0, "2"s}, {takenIn, "1"s}}) {
        store.reset();
        LeaveAsAnOlderVersion(takenIn);
        WriteTextsFile(unsaved, {{{"coins", "2"}}, number});
        Reopen();
        EXPECT_EQ(store->Get("coins"), coins) << number;
        store->Set("coins", "1");
        store->Commit();
    }
}

// Texts that an older version of the game kept are put back once this one has written the store.
TEST_F(SqliteStoreTest, KeptTextsOfAnOlderVersionDoNotRollBackAStoreThatThisOneWrote) {
    store->Set("coins", "2");
    store->Commit();
    store.reset();
    WriteTextsFile(unsaved, {{{"coins", "1"}}, 5});
    Reopen();
    EXPECT_EQ(store->Get("coins"), "2");
}

// The same older version left any number in the store, the largest too. A backup holds it, and the game is killed.
TEST_F(SqliteStoreTest, AStoreOfAnOlderVersionKeepsWhatAHeldFileLacksWhateverItsNumber) {
    for (const std::int32_t takenIn : {1, std::numeric_limits<std::int32_t>::max()}) {
        store.reset();
        LeaveAsAnOlderVersion(takenIn);
        Reopen();
        Database other(file);
        other.Run("BEGIN IMMEDIATE");
        store->Set("coins", std::to_string(takenIn));
        store->Commit();
        EXPECT_TRUE(SurvivesSoon("coins", std::to_string(takenIn))) << takenIn;
        other.Run("COMMIT");
    }
}

// The player, or a tool, has emptied the kept texts or taken the save out of them.
TEST_F(SqliteStoreTest, KeptTextsThatLackWhatTheStoreAlwaysHoldsAreMovedAside) {
    store->Set("save", "progress");
    store->Commit();
    int number = 0;
    for (const TextsByKey& kept : {TextsByKey{}, TextsByKey{{"language", "de"}}}) {
        store.reset();
        WriteTextsFile(unsaved, {kept, 1});
        store.emplace(folder.Path(), log, std::vector<std::string>{"save"});
        EXPECT_EQ(store->Get("save"), "progress") << kept.size();
        EXPECT_EQ(store->Get("language"), std::nullopt) << kept.size();
        EXPECT_TRUE(std::filesystem::exists(fmt::format("{}.damaged-{}", unsaved.string(), ++number)));
    }
    EXPECT_EQ(errors, 0);
}

TEST_F(SqliteStoreTest, ADamagedFileOfUnsavedTextsIsMovedAside) {
    store->Set("coins", "1");
    store->Commit();
    store.reset();
    std::ofstream(unsaved) << "not a database";
    Reopen();
    EXPECT_EQ(store->Get("coins"), "1");
    EXPECT_EQ(ReadFile(unsaved.string() + ".damaged-1"), "not a database");
    EXPECT_FALSE(std::filesystem::exists(unsaved));
    EXPECT_EQ(errors, 0);
}

TEST_F(SqliteStoreTest, AFrameNeverWaitsForAnotherProcess) {
    Database other(file);
    other.Run("BEGIN IMMEDIATE");
    auto longest = std::chrono::steady_clock::duration::zero();
    for (int frame = 0; frame < 150; ++frame) {
        store->Set("save", NextSave());
        const auto start = std::chrono::steady_clock::now();
        store->Commit();
        longest = std::max(longest, std::chrono::steady_clock::now() - start);
    }
    EXPECT_LT(longest, std::chrono::milliseconds(50));
    other.Run("COMMIT");
    for (int frame = 0; frame < 60; ++frame)
        store->Commit();
    EXPECT_EQ(Surviving("save"), store->Get("save"));
}

TEST_F(SqliteStoreTest, AFileTakenAwayIsMadeAnewWithAllTheGameHolds) {
    const std::function<void()> takeAway[] = {[&] { std::filesystem::remove(file); },
                                              [&] { std::filesystem::rename(file, file.string() + ".moved"); }};
    for (const auto& away : takeAway) {
        store->Set("old", "kept");
        store->Set("coins", "1");
        store->Commit();
        away();
        store->Set("coins", "2");
        store->Commit();
        EXPECT_EQ(Surviving("coins"), "2");
        EXPECT_EQ(Surviving("old"), "kept");
    }
    EXPECT_EQ(errors, 0);
}

} // namespace
