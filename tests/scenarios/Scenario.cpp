/*
 * Brings up a game for a test and drives it by waiting on conditions. A start puts an edited save
 * into the options' store, builds the Playtest from those options and waits for the menu, so a
 * test has to change the options before it starts. A wait that runs out throws, which ends the
 * test at the step that got stuck.
 */
#include "tests/scenarios/Scenario.h"

#include "game/signals/FlowSignals.h"

#include <fstream>

void Scenario::StartNew(const SaveEdit& edit) {
    SaveData save = NewGameSave(ASSETS_DIR);
    if (edit)
        edit(save);
    options.stored[SaveLoadService::SavesKey] = TextOf(save);
    // Replaces any game from an earlier start, so a test may start several times. References taken
    // from the old game are then dead.
    _playtest.emplace(options);
    WaitForMenu();
}

void Scenario::Start(const SaveEdit& edit) {
    StartNew([&](SaveData& save) {
        // The test's edit comes last, so it can override what the veteran was given.
        MakeVeteran(save, options.clock);
        if (edit)
            edit(save);
    });
}

void Scenario::UseSettings(std::string_view json, const char* name) {
    options.launch.settingsFile = _settingsFolder.emplace().Path() / name;
    std::ofstream(options.launch.settingsFile) << json;
}

SaveData Scenario::StoredSave() {
    return ParseSave(Stored(SaveLoadService::SavesKey).value());
}

std::vector<std::string> Scenario::TakeEvents() {
    std::vector<std::string> lines;
    for (const auto& [name, parameters] : Player().TakeEvents()) {
        // Just the first parameter is looked at, and it must hold a string if it is called Data,
        // or std::get throws.
        const bool hasData = !parameters.empty() && parameters[0].name == "Data";
        lines.push_back(hasData ? name + ": " + std::get<std::string>(parameters[0].value) : name);
    }
    return lines;
}

void Scenario::Tap(std::string_view name) {
    if (!Player().WaitUntil([&] { return Player().CanTap(name); }, 15))
        throw std::runtime_error(fmt::format("{} cannot be tapped", name));
    Player().Tap(name);
}

void Scenario::StartBattle() {
    Tap("PlayButton");
    if (!Player().WaitUntil([&] { return Game().sharedData.InGame && !Game().uiService.IsInputBlocked(); }))
        throw std::runtime_error("The battle did not start");
}

void Scenario::QuitBattle() {
    Fire<QuitBattleSignal>();
    WaitForMenu();
}

void Scenario::WaitForMenu() {
    const auto isReady = [&] {
        return IsShown(ScreenType::MainMenuScreen) && !Game().uiService.IsInputBlocked() && !Game().sharedData.InGame;
    };
    if (!Player().WaitUntil(isReady))
        throw std::runtime_error("The menu did not come");
}

void Scenario::TearDown() {
    // No game exists if the test never started one, and Player() would then dereference an empty
    // optional.
    if (_playtest && !expectsErrors) {
        EXPECT_THAT(Player().Errors(), testing::IsEmpty());
    }
}
