/*
 * Runs a playtest from the command line: the flags fill the options, then each line of the script
 * is carried out and its answer printed as a line of JSON. Bad flag values are reported while
 * parsing, before a game is created. An exception after that ends the run with status 1.
 */
#include "engine/base/Quoted.h"
#include "game/core/SaveLoadService.h"
#include "tools/playtest/Commands.h"
#include "tools/playtest/Playtest.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <csignal>
#include <ctime>
#include <fstream>
#include <iostream>

namespace {

// The time is zeroed because strptime sets only the fields it reads. It returns where it stopped,
// so trailing text such as a final Z is refused. timegm ignores the host's time zone:
// 1970-01-02T00:00:00 gives 86400 on every machine.
std::int64_t ParseClock(const std::string& text) {
    std::tm time{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
    if (!end || *end != '\0')
        throw CLI::ValidationError("--clock", PlainOrQuoted(text) + " is not a time like 2027-01-05T12:00:00");
    return timegm(&time);
}

std::string ReadSave(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // On Linux a directory can be opened as a stream and then reads as empty, so it is ruled out
    // separately.
    if (!file || std::filesystem::is_directory(path))
        throw CLI::ValidationError("--save", "cannot read " + PlainOrQuoted(path));
    return {std::istreambuf_iterator<char>(file), {}};
}

// The parser keeps references to `options` and `script`, so both must outlive the parsing. The
// flag --verbose must already be registered, or get_option throws.
void AddFlags(CLI::App& parser, PlaytestOptions& options, std::string& script) {
    const auto setClock = [&options](const std::string& text) { options.clock = ParseClock(text); };
    const auto setSave = [&options](const std::string& path) {
        options.stored[SaveLoadService::SavesKey] = ReadSave(path);
    };
    parser.add_option("--seed", options.seed, "The same seed and script give the same game")->type_name("N");
    parser.add_option_function<std::string>("--clock", setClock, "Local time at the start: 2027-01-05T12:00:00");
    parser.add_option("--locale", options.locale, "The device's language: ru");
    parser.add_option_function<std::string>("--save", setSave, "The save to start from")->type_name("FILE");
    parser.add_option("SCRIPT", script, "One command per line; standard input by default");
    // The driver prints the log from its information up, where the game prints only its warnings and errors.
    parser.get_option("--verbose")->description("Print the log's debug lines too");
}

void Print(const Answer& answer) {
    // Without an indent the answer stays on one line. Invalid UTF-8 is replaced, where dump would
    // otherwise throw, and endl flushes so that a program at the other end of a pipe gets the
    // answer at once.
    std::cout << answer.dump(-1, ' ', false, Answer::error_handler_t::replace) << std::endl;
}

void Run(const PlaytestOptions& options, const std::string& script) {
    std::ifstream file(script);
    if (!script.empty() && (!file || std::filesystem::is_directory(script)))
        throw std::runtime_error("Cannot read the script " + PlainOrQuoted(script));
    Playtest playtest(options);
    // Lines are read one at a time, so whoever feeds standard input can wait for an answer before
    // choosing the next command.
    for (std::string line; std::getline(script.empty() ? std::cin : file, line);)
        if (const auto answer = RunCommand(playtest, line))
            Print(*answer);
    playtest.Quit();
}

} // namespace

int main(int argc, char** argv) {
    // Writing past the file size limit then fails with an error that the program can handle,
    // instead of killing the process.
    std::signal(SIGXFSZ, SIG_IGN);

    PlaytestOptions options{.printWholeLog = true};
    std::string script;
    const auto addFlags = [&](CLI::App& parser) { AddFlags(parser, options, script); };
    if (const auto status = options.launch.Parse(argc, argv, "Plays Epoch Lane from a script, headless", addFlags))
        return *status;
    try {
        Run(options, script);
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        // The error is also the last answer on standard output, for a reader that follows only
        // that stream.
        Print({{"error", error.what()}});
        return 1;
    }
    return 0;
}
