/*
 * Hooks two checks to the end of a frame, and each reports harm by throwing std::runtime_error.
 * One looks at the stored save when its text has changed. The other samples the screens about
 * twice a second and hands each forbidden state to a counter, which throws once that state has
 * held for too many looks in a row.
 */
#include "tools/playtest/monkey/Watchdog.h"

#include "game/core/SaveRepair.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/SaveEdits.h"

#include <fmt/ranges.h>

namespace {

constexpr double SecondsBetweenLooks = 0.5;
constexpr int MostSightings = 20;

} // namespace

Watchdog::Watchdog(Playtest& playtest) : _playtest(playtest) {
    _subscriptions += playtest.FrameEnds.Subscribe(this, &Watchdog::CheckSave);
    _subscriptions += playtest.FrameEnds.Subscribe(this, &Watchdog::CheckStates);
}

void Watchdog::CheckSave() {
    const SceneInstaller& game = _playtest.Game();
    const std::string text = game.engine.GetStore().Get(SaveLoadService::SavesKey).value();
    // The exchange remembers the new text while comparing it with the old, so an unchanged save is
    // parsed and repaired only once.
    if (text == std::exchange(_checkedSave, text))
        return;
    auto save = ParseSave(text);
    const auto fields = RepairSave(save, game.initialData.initData, game.content, _playtest.GetDevice().LocalTime());
    if (!fields.empty())
        throw std::runtime_error(fmt::format("The game stored a save that needs a repair of {}", fields));
}

void Watchdog::CheckStates() {
    const SceneInstaller& game = _playtest.Game();
    const bool wasRestarted = game.runtime.clock.Frame() == 1;
    // This comes before the time check because the first frame after a restart may fall between
    // two looks, and old counts would then carry over.
    if (wasRestarted)
        _sightings.clear();
    if (_playtest.Seconds() < _nextLook || game.engine.IsSuspended())
        return;
    _nextLook = _playtest.Seconds() + SecondsBetweenLooks;

    const UIService& ui = game.uiService;
    // The cheats reach through everything, and can start one transition after another.
    if (ui.IsScreenShowing(ScreenType::Cheats)) {
        // Without this, looks from before and after the cheats screen would add up as one unbroken
        // run.
        _sightings.clear();
        return;
    }
    const std::vector<VisibleNode> nodes = VisibleNodes(game.engine);
    const auto shows = [&](std::string_view name) {
        return std::ranges::any_of(nodes, [&](const VisibleNode& visible) { return visible.node->Name() == name; });
    };
    const bool inGame = game.sharedData.InGame;
    const bool isUncovered = !ui.HasActiveScreensExcept(ScreenType::MainMenuScreen);
    const bool offersBattle = shows("PlayButton") || shows("EndGameResetButton");

    MustPass("input is blocked", ui.IsInputBlocked());
    MustPass("the game is paused without a popup", game.sharedData.IsPaused() && isUncovered);
    MustPass("a battle has no spawn buttons", inGame && !shows("SpawnButton0"));
    MustPass("a battle runs under the menu", inGame && (offersBattle || shows("TabBattle")));
    MustPass("a battle runs under its result", inGame && ui.IsScreenShowing(ScreenType::WinScreen));
    // The cheats can win a battle that has not begun.
    if (!_playtest.Options().launch.cheats)
        MustPass("the menu is under a result", ui.IsScreenShowing(ScreenType::WinScreen) && shows("TabBattle"));
    MustPass("the menu has no tabs", !inGame && isUncovered && !shows("TabBattle"));
    MustPass("the battle page offers no battle", !inGame && isUncovered && shows("BattleSubScreen") && !offersBattle);
}

// The map keeps the view and not the text, so the text must outlive the counts, as the literals
// passed here do.
void Watchdog::MustPass(std::string_view state, bool holds) {
    int& sightings = _sightings[state];
    // A single look without the state starts the count again. Looks are at least 0.5 s apart, so
    // the 21st in a row, the first to throw, comes 10 s or more after the first.
    sightings = holds ? sightings + 1 : 0;
    if (sightings > MostSightings)
        throw std::runtime_error(fmt::format("For {} s now, {} (screens {})", MostSightings * SecondsBetweenLooks,
                                             state, _playtest.Screens()));
}
