/*
 * Runs the game against a local HTTP server that stands in for the web app, taps the upload and
 * download buttons of the cheats screen, and checks what was sent, applied and logged. The server
 * answers on a thread of its own, so a mutex guards the download it serves and the uploads it
 * records. Uploads are held back until a test releases them, while downloads are answered at once.
 * In the tests that use the server, each line of the game's log is also checked for ids and
 * addresses as it is written.
 */
#include "game/services/balance/BalanceSheets.h"
#include "game/ui/kit/Buttons.h"
#include "tests/engine/platform/Loopback.h"
#include "tests/scenarios/Scenario.h"

#include <nlohmann/json.hpp>

#include <future>

namespace {

using namespace testing;
using Json = nlohmann::ordered_json;

// The button's background tells how a download went: red when it was refused, green when it was
// applied.
constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};

/// The game against a web app on loopback, which answers through a redirect and quotes its own address.
class BalanceSyncTest : public Scenario {
protected:
    BalanceSyncTest() {
        // One request at a time, the second waiting for the first. Two of the server library's workers at once show
        // the thread checker a race within the library, between its threads alone, which is no part of the game.
        _server.new_task_queue = [] { return new httplib::ThreadPool(1); };
        // A download takes two requests: the deployment's path only redirects, and /table serves
        // what Download last put into _download.
        _server.Get("/macros/s/secret-down/exec", [](auto&, auto& response) { response.set_redirect("/table"); });
        _server.Get("/table", [this](auto&, httplib::Response& response) {
            const std::scoped_lock lock(_mutex);
            response = _download;
        });
        _server.Post("/macros/s/(.*)/exec", [this](const httplib::Request& request, httplib::Response& response) {
            // Waits before it takes the mutex. A held upload that kept the lock would block
            // UploadsTo in the test's thread.
            _released.wait();
            const std::scoped_lock lock(_mutex);
            EXPECT_EQ(request.get_header_value("Content-Type"), "application/json");
            // The id captured from the path is the key, so units and timelines are filed apart.
            _uploads[request.matches[1]].push_back(Json::parse(request.body));
            // With a forged line of the log, a cleared terminal and far too much of it.
            response.set_content("stored by " + request.get_header_value("Host") + request.path +
                                     "\n12:00:00.000 error: \x1b[2J" + std::string(10'000, 'x'),
                                 "text/plain");
        });
        options.launch.cheats = true;
    }

    void StartWithWebApp() {
        // The loopback has to exist before the settings are written, because its port is part of
        // the base address, and the settings before the game starts. The ids all begin with
        // "secret", so that one word is enough to spot a leaked one in the log.
        const Json settings{{"balance",
                             {{"baseAddress", fmt::format("http://127.0.0.1:{}", _loopback.emplace(_server).Port())},
                              {"downloadUnitsId", "secret-down"},
                              {"uploadUnitsId", "secret-units"},
                              {"uploadTimelinesId", "secret-timelines"}}}};
        UseSettings(settings.dump());
        Start();
        _listener = Game().log.Written.Subscribe([this](LogLevel, std::string_view line) {
            EXPECT_THAT(log.emplace_back(line),
                        Not(AnyOf(HasSubstr("secret"), HasSubstr("127.0.0.1"), HasSubstr("\x1b"))));
        });
    }

    /// The colour of the button once the game has reloaded.
    Color Download(std::string body, int status = 200) {
        {
            // The lock ends with this block. Held any longer, it would stop the /table handler
            // that the tap below sets off.
            const std::scoped_lock lock(_mutex);
            _download.body = std::move(body);
            _download.status = status;
        }
        Player().Press(Key::C);
        // Taken while the button is on screen and read after the reload, so the node has to
        // outlive the closing of the cheats screen.
        const Image& image = Player().Find("DownloadBalanceButton").node->Find<ThemedButton>()->Background();
        Tap("DownloadBalanceButton");
        // The screen closes after a refused download as well as after a good one, so this wait
        // serves both.
        EXPECT_TRUE(Player().WaitUntil([&] { return !IsShown(ScreenType::Cheats); }));
        WaitForMenu();
        return image.GetColor();
    }

    /// The web app holds its answers to uploads back until this is called.
    void AnswerUploads() { _release.set_value(); }

    // Returns a copy made under the lock, which the test can read while the server goes on
    // recording. An id that has received nothing gives an empty list.
    std::vector<Json> UploadsTo(const std::string& id) {
        const std::scoped_lock lock(_mutex);
        return _uploads[id];
    }

    // The game's own units in the shape of a download, so that a test can change one number and
    // send the rest back as it was.
    Json AuthoredUnits() { return Json::parse(WriteRecord(UnitSheets(Game().content))); }

    std::vector<std::string> log;

private:
    std::mutex _mutex;
    httplib::Response _download;
    std::map<std::string, std::vector<Json>> _uploads;
    // A promise takes one value, so AnswerUploads may be called once in a test. The shared future
    // stays ready after that, and later uploads pass without waiting.
    std::promise<void> _release;
    std::shared_future<void> _released = _release.get_future();
    // Declared after the state that its handlers use. Members are destroyed in reverse order, so
    // the subscription, the loopback and the server go before the mutex, the uploads and the
    // future.
    httplib::Server _server;
    std::optional<Loopback> _loopback;
    Subscription _listener;
};

TEST_F(BalanceSyncTest, TwoQuickTapsUploadOnePairOfDocuments) {
    StartWithWebApp();
    Player().Press(Key::C);
    Player().Tap("UploadBalanceButton");
    // The server is still holding back the first answer, so this tap comes in the middle of an
    // upload and must not send anything.
    Player().Tap("UploadBalanceButton");
    AnswerUploads();
    Wait(0.1);
    ASSERT_EQ(UploadsTo("secret-units").size(), 1u);
    ASSERT_EQ(UploadsTo("secret-timelines").size(), 1u);
    // One line for each of the two answers: the host and path are masked, the line break and the
    // escape character are spelled out, and over 10000 characters are cut to fewer than 300.
    EXPECT_THAT(log, Contains(AllOf(StartsWith(R"(Success: "stored by ***)"),
                                    HasSubstr(R"(\n12:00:00.000 error: \u001b)"), SizeIs(Lt(300))))
                         .Times(2));

    const Json units = UploadsTo("secret-units")[0];
    EXPECT_TRUE(units.at("timeLinesBalance").is_null());
    ASSERT_EQ(units.at("charactersBalance").size(), 4u);
    // Sheets follow the timelines and rows follow the characters, so row 5 of sheet 3 is the
    // character that GetCharacterData(5, 3) returns.
    const Json& sheet = units.at("charactersBalance")[3];
    EXPECT_EQ(sheet.at("sheetName"), "CharactersDataTimeline3");
    EXPECT_EQ(sheet.at("charactersData").at(5).at("localizationKey"),
              Game().content.characters.GetCharacterData(5, 3).keyNameLocalization);

    const Json timeLines = UploadsTo("secret-timelines")[0];
    EXPECT_TRUE(timeLines.at("charactersBalance").is_null());
    EXPECT_EQ(timeLines.at("timeLinesBalance").at(3).at("sheetName"), "TimeLineDataTimeline3");
    const Json& stage = timeLines.at("timeLinesBalance")[0].at("stagesBalanceData").at(2);
    const LevelStage& authored = Game().content.timeLines.timeLines[0].stages[2];
    EXPECT_EQ(stage.at("soundType"), "EnvironmentStage3");
    EXPECT_EQ(stage.at("questsBalanceData").at(0).at("type"), ToString(authored.dailyQuests[0].type));
    EXPECT_EQ(stage.at("stageBaseBalanceData").at("baseEnemyHealth"), authored.stageBase.baseEnemyHealth);
    EXPECT_EQ(stage.at("spawnBalanceData").at("spawnWaves").size(), authored.spawnData.spawnWaves.size());

    // With the first pair answered the button works again, and the units sent go from one document
    // to two.
    Player().Tap("UploadBalanceButton");
    Wait(0.1);
    EXPECT_EQ(UploadsTo("secret-units").size(), 2u);
}

TEST_F(BalanceSyncTest, OnlyASoundDownloadIsAppliedAndEveryOneReloadsTheGame) {
    expectsErrors = true;
    StartWithWebApp();
    const CharactersDataSO& characters = Game().content.characters;
    const auto withNumbers = [&](const Json& numbers) {
        Json table = AuthoredUnits();
        // Row 2 of sheet 1 is the character that GetCharacterData(2, 1) reads at the end of the
        // test.
        table["charactersBalance"][1]["charactersData"][2].update(numbers);
        return table.dump();
    };
    const auto withHealth = [&](Json health) { return withNumbers({{"health", std::move(health)}}); };
    // Body, status and the words the log must hold. A health of 77 is valid, so the first body
    // fails by its status alone, and the one followed by 8 MiB of spaces by its size alone. The
    // brackets nested 100000 deep have to end in an error too, not in an exhausted stack.
    const std::tuple<std::string, int, const char*> failures[] = {
        {withHealth(77), 500, "HTTP status 500"},
        {"<html>Sign in to open secret-down</html>", 200, "parse error"},
        {R"({"charactersBalance": "secret-down)", 200, "parse error"},
        {R"({"timeLinesBalance": [{"stagesBalanceData": [{"soundType": "secret-down\u001b[2J"}]}]})", 200,
         R"(unknown name "***\u001b[2J")"},
        {std::string(100'000, '[') + std::string(100'000, ']'), 200, "expected an object"},
        {withHealth(77) + std::string(8 << 20, ' '), 200, "too large"},
        {"{}", 200, "lacks a timeline"},
        {withHealth("much"), 200, "expected a number"},
        {withHealth(0), 200, "charactersData[2].health"},
        {withNumbers({{"speed", 0}}), 200, "charactersData[2].speed"},
        {withNumbers({{"attack", 0}, {"buildingAttack", 0}}), 200, "charactersData[2].attack: must be above 0"},
    };
    for (const auto& [body, status, reason] : failures) {
        SCOPED_TRACE(reason);
        log.clear();
        EXPECT_EQ(Download(body, status), Red);
        EXPECT_THAT(log, Contains(HasSubstr(reason)));
        EXPECT_FALSE(characters.IsBalanceOverriden());
    }

    EXPECT_EQ(Download(withHealth(77)), Green);
    EXPECT_THAT(log, Contains("Characters data Loaded successfully"));
    // A refused download leaves the balance applied before it in place, so the health is still 77.
    // It lasts only until the restart.
    EXPECT_EQ(Download("garbage"), Red);
    EXPECT_EQ(characters.GetCharacterData(2, 1).health, 77);
    Player().Restart();
    EXPECT_FALSE(Game().content.characters.IsBalanceOverriden());
}

TEST_F(BalanceSyncTest, WithoutSettingsEveryTapLogsWhatIsMissing) {
    expectsErrors = true;
    Start();
    Player().Press(Key::C);
    Tap("UploadBalanceButton");
    Tap("UploadBalanceButton");
    Tap("DownloadBalanceButton");
    EXPECT_THAT(Player().Errors(), Each(HasSubstr("lacks balance.baseAddress")));
    // Twice, once for each upload tap: a tap that fails for want of settings must not block the
    // next one.
    EXPECT_THAT(Player().Errors(), Contains(HasSubstr("uploadTimelinesId")).Times(2));
    EXPECT_THAT(Player().Errors(), Contains(HasSubstr("downloadUnitsId")));
}

TEST_F(BalanceSyncTest, WhatIsMissingIsSaidOfTheSettingsFileThatWasGiven) {
    expectsErrors = true;
    UseSettings(R"({"balance": {"baseAddress": "https://sheets.example"}})", "designers.json");
    Start();
    Player().Press(Key::C);
    Tap("DownloadBalanceButton");
    // The base address is given here, so the missing id is the one error allowed, and it names the
    // file by the name it was given.
    EXPECT_THAT(Player().Errors(), ElementsAre(HasSubstr("designers.json lacks balance.downloadUnitsId")));
}

} // namespace
