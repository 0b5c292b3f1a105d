/*
 * Runs the built programs from a shell, as a player or a script would, and judges them by their
 * exit status and output alone. RunCommandLine gives each command a folder of its own, so the
 * relative paths in the commands never meet files from another case. The tests cover refused
 * arguments and folders, the split between printed warnings and the full log, and playtest's line
 * by line answers.
 */
#include "engine/platform/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

namespace {

using testing::HasSubstr;

// What a command left behind. The output holds only what reached the pipe, so errors are in it
// just where the command itself redirects them.
struct Outcome {
    int status = 0;
    std::string output;
};

/// Runs a shell command in an empty folder, with the built programs on the path and without a display.
Outcome RunCommandLine(std::string_view command) {
    // Has to outlive the command, which works inside it; pclose waits for the shell before the
    // function returns.
    const TemporaryFolder folder;
    // The variables are unset before the command, so a command can still choose a video driver of
    // its own.
    const std::string script =
        fmt::format("cd '{}' && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER && PATH='{}':$PATH && {}",
                    folder.Path().string(), PROGRAMS_DIR, command);
    FILE* pipe = popen(script.c_str(), "r");
    Outcome outcome;
    // An int, since EOF must differ from all 256 byte values. Reading to the end before pclose
    // also keeps the command from writing into a closed pipe.
    for (int byte; (byte = std::fgetc(pipe)) != EOF;)
        outcome.output += static_cast<char>(byte);
    const int status = pclose(pipe);
    // pclose gives a wait status with the exit code packed inside: on Linux, exit code 1 arrives
    // as 256.
    outcome.status = WEXITSTATUS(status);
    return outcome;
}

TEST(ProgramsTest, BadSurroundingsAreNamed) {
    // A command and what its output must contain. Opening the fifo for reading would block, so
    // `timeout` turns a hang into status 124, which fails the check below. `flock` holds the
    // folder's lock while the game starts, as a running game would.
    const std::pair<const char*, const char*> cases[] = {
        {"epochlane --data-dir data", "no display"},
        {"epochlane --fly", "--fly"},
        {"epochlane --size 540", "--size"},
        {"epochlane --settings nowhere.json", "nowhere.json"},
        {"mkdir data && mkfifo data/settings.json && timeout 10 playtest --data-dir data",
         "settings.json: is not a regular file"},
        {"epochlane --assets nowhere", "assets in nowhere"},
        {"touch file && epochlane --data-dir file/data", "data folder file/data"},
        {R"(mkdir data && printf '{"remoteConfig": {"x\\u001b[2J\\n12:00:00.000 error: forged": 1.5}}' >data/settings.json)"
         " && playtest --data-dir data",
         R"(remoteConfig."x\u001b[2J\n12:00:00.000 error: forged": expected a whole number)"},
        {"mkdir data && flock data epochlane --data-dir data", "already running"},
        {"playtest --clock noon", "noon"},
        {"playtest nowhere.txt", "nowhere.txt"},
        {"epochlane --size 100x100", "100x100 is not WxH from 180x240 to 8192x8192"},
        // What was typed is quoted, so that it can neither steer the terminal nor forge a line.
        {R"-(epochlane --size "$(printf '4\033[31mx5')")-", R"("4\u001b[31mx5")"},
        {R"-(epochlane --settings "$(printf 'no\nwhere')")-", R"("no\nwhere")"},
        {R"-(epochlane "$(printf -- '--fly\342\200\256')")-", R"("--fly\u202e")"},
        {R"-(playtest --clock "$(printf 'noon\033[2J')")-", R"("noon\u001b[2J")"},
        {R"-(playtest --save "$(printf 'no\nwhere')")-", R"("no\nwhere")"},
        // Even where it is also a piece of the parser's own advice.
        {R"-(epochlane --data-dir "$(printf '\nR')" --fly)-", "--fly\nRun with --help"},
    };
    for (const auto& [command, named] : cases) {
        // Errors join the output, and the empty input keeps playtest from waiting for commands.
        const Outcome outcome = RunCommandLine(fmt::format("{} 2>&1 </dev/null", command));
        // Narrower than "not 0": the shell's 127 for a program that isn't found must not pass as a
        // refusal.
        EXPECT_THAT(outcome.status, testing::AnyOf(1, 2)) << command;
        EXPECT_THAT(outcome.output, HasSubstr(named));
        // Room for the error and one line of advice; a line break smuggled in through an argument
        // would add a third.
        EXPECT_LE(std::ranges::count(outcome.output, '\n'), 2) << outcome.output;
        EXPECT_EQ(outcome.output.find('\x1b'), std::string::npos) << outcome.output;
    }
}

TEST(ProgramsTest, TheGamePrintsItsWarningsAndKeepsItsWholeLogInTheDataFolder) {
    // Until the first frame is shown, and then as the system would end it.
    constexpr const char* Play =
        "{{ SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none epochlane --data-dir data {} 2>printed & game=$!; "
        "timeout 30 sh -c 'until grep -qs \"first frame\" data/epochlane.log; do sleep 0.1; done'; "
        "kill $game; wait $game; cat printed; echo ==; cat data/epochlane.log; }}";
    using Printed = testing::Matcher<const std::string&>;
    for (const auto& [flags, printed] : {std::pair<const char*, Printed>{"", testing::IsEmpty()},
                                         {"--verbose", HasSubstr("Loaded save data version")}}) {
        const Outcome outcome = RunCommandLine(fmt::format(Play, flags));
        // Everything before the marker is what the game printed, everything after it is the log.
        // The doubled braces in Play are fmt's way of writing single ones.
        const std::size_t split = outcome.output.find("==\n");
        // Must stop the test here, as substr throws when it is given npos.
        ASSERT_NE(split, std::string::npos);
        EXPECT_THAT(outcome.output.substr(0, split), printed) << flags;
        EXPECT_THAT(outcome.output.substr(split), HasSubstr("info: Loaded save data version")) << flags;
    }
}

TEST(ProgramsTest, PlaytestAnswersEachCommandAndStopsAtAnError) {
    // The raw string leaves each \n for printf to expand. The blank line and the note get no
    // answer, and neither does the last wait, because the run ends at `fly`: three answers in all.
    const Outcome outcome = RunCommandLine(R"(printf 'wait 1\n\n# note\nstored None\nfly\nwait 1\n' | playtest)");
    EXPECT_EQ(outcome.output, "{}\n{\"text\":null}\n{\"error\":\"There is no command fly\"}\n");
    EXPECT_EQ(outcome.status, 1);
}

TEST(ProgramsTest, PlaytestDrawsWithoutADisplay) {
    // `test` runs only if playtest succeeded, so status 0 vouches for both the run and a frame
    // that isn't empty.
    const Outcome outcome = RunCommandLine("echo shot frame.png | playtest --size 270x480 && test -s frame.png");
    EXPECT_THAT(outcome.output, HasSubstr("drawCalls"));
    EXPECT_EQ(outcome.status, 0);
}

} // namespace
