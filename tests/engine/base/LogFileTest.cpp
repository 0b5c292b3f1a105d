/*
 * Checks the file that a log is written to, each test working in a temporary folder of its own. A
 * log and a file listening to it are made first, and only then is the file opened, which also
 * moves the files of earlier runs along.
 */
#include "engine/base/LogFile.h"

#include "engine/platform/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace {

using testing::HasSubstr;
using testing::Not;

// A file that is missing or empty gives an empty text, not an error.
std::string Read(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

class LogFileTest : public testing::Test {
protected:
    std::filesystem::path File(const char* name) const { return folder.Path() / name; }

    /// One run of a game that writes `line`, with two files of the runs before it kept.
    void Run(const std::string& line) {
        Log log;
        // Declared after the log and so destroyed before it, which ends this run before the next
        // one opens the same name.
        LogFile file(log);
        file.Open(File("game.log"), LogFile::BytesPerFile, 2);
        log.Info("{}", line);
    }

    const TemporaryFolder folder;
};

TEST_F(LogFileTest, KeepsEveryLevelAndWhatCameBeforeItOpened) {
    Log log;
    LogFile file(log);
    log.Debug("what the library says");
    file.Open(File("game.log"));
    log.Warning("the disk is nearly full");
    // Read while the game runs, as after a crash.
    const std::string kept = Read(File("game.log"));
    EXPECT_THAT(kept, HasSubstr("debug: what the library says\n"));
    EXPECT_THAT(kept, HasSubstr("warning: the disk is nearly full\n"));
    EXPECT_LT(kept.find("library"), kept.find("disk"));
}

TEST_F(LogFileTest, KeepsTheLastRunsAndDropsOlderOnes) {
    for (const char* run : {"first run", "second run", "third run", "fourth run"})
        Run(run);
    EXPECT_THAT(Read(File("game.log")), HasSubstr("fourth run"));
    EXPECT_THAT(Read(File("game.1.log")), HasSubstr("third run"));
    EXPECT_THAT(Read(File("game.2.log")), HasSubstr("second run"));
    // Four runs with two kept leave the fourth, third and second, so the first is gone.
    EXPECT_FALSE(std::filesystem::exists(File("game.3.log")));
}

TEST_F(LogFileTest, ALongRunTakesNoMoreThanItsFiles) {
    constexpr std::size_t BytesPerFile = 1000;
    {
        Log log;
        LogFile file(log);
        file.Open(File("game.log"), BytesPerFile, 2);
        for (int line = 0; line < 1000; ++line)
            log.Info("line {}", line);
    }
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        bytes += entry.file_size();
    // The thousand lines hold at least 8890 bytes of text, while the present file and two kept
    // ones may take 3000.
    EXPECT_LE(bytes, 3 * BytesPerFile);
    EXPECT_THAT(Read(File("game.log")), HasSubstr("line 999\n"));
}

TEST_F(LogFileTest, AFileThatCannotBeWrittenIsNamedQuoted) {
    Log log;
    LogFile file(log);
    // A folder that already has the file's name makes opening it fail.
    std::filesystem::create_directory(File("game\x1b.log"));
    EXPECT_THAT([&] { file.Open(File("game\x1b.log")); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("game\\u001b.log\""), Not(HasSubstr("\x1b")))));
}

} // namespace
