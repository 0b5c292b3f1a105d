/*
 * Brings the game from an unknown state to its menu, and from there into a fresh battle.
 * ReturnToMenu looks at the state, takes one step suited to it and looks again, so no step has to
 * know what the one before achieved. GetToNextBattle builds on it and then checks that the battle
 * really runs.
 */
#include "tools/playtest/autoplay/Recovery.h"

#include "engine/base/Enum.h"
#include "tools/playtest/autoplay/MenuHands.h"

namespace {

using Page = MainMenuSubScreenType;

// In seconds.
constexpr double Glance = 0.5;
constexpr double Patience = 90;
constexpr double LongestIdleBattle = 20 * 60;

/// A typed speed can be so low that nothing moves, so it is put back first.
void CloseCheats(MenuHands& hands) {
    // Works over several rounds of ReturnToMenu. While a speed is set, C is pressed if the screen
    // is closed, and the speed is typed once it shows. When no speed is left, C is pressed with
    // the screen open. Enter comes first either way, so that typed text is entered before anything
    // else happens.
    Playtest& playtest = hands.Driver();
    const bool isShown = hands.Game().uiService.IsScreenShowing(ScreenType::Cheats);
    if (isShown && hands.Game().sharedData.CheatTimeScale() != 0) {
        playtest.Press(Key::Enter);
        playtest.Tap("TimeScaleInputField");
        playtest.Type("1");
    } else {
        playtest.Press(Key::Enter);
        playtest.Press(Key::C);
    }
}

/// One step. The first lessons hide the way out, and then the battle is sat out.
void LeaveBattle(MenuHands& hands) {
    // Runs from the last step of the way out to the first. Settings is tapped only if no exit and
    // no prompt could be, and the next round then looks for the exit again.
    if (hands.TryTap("ExitGame/ExitButton") || hands.TryTap("ExitLevelButton") || hands.AnswerPrompt() ||
        hands.TryTap("SettingsButton"))
        return;
    const auto isOver = [&] { return !hands.Game().sharedData.InGame; };
    if (!hands.Driver().IsVisible("SettingsButton") && !hands.Driver().WaitUntil(isOver, LongestIdleBattle))
        hands.GiveUp("a battle in which nothing is sent does not end");
}

void StartNewGamePlus(MenuHands& hands) {
    // The condition itself does the tapping, so it turns true with the first touch that is taken
    // and the wait ends there.
    for (const char* control : {"EndGameResetButton", "EndGameReset/ResetButton"})
        if (!hands.Driver().WaitUntil([&] { return hands.TryTap(control); }))
            hands.GiveUp(fmt::format("{} cannot be tapped", control));
    ReturnToMenu(hands.Driver());
}

} // namespace

void ReturnToMenu(Playtest& playtest) {
    // With `false`, Settle does not stop at the popup that announces the end of the game.
    MenuHands hands(playtest, false);
    const SceneInstaller& game = playtest.Game();
    // Only the pauses between steps are counted, 180 of them at 0.5 s. A battle that is sat out
    // for many minutes does not use up this patience.
    for (double waited = 0; waited < Patience; waited += Glance) {
        if (game.engine.IsSuspended()) {
            // Looked at first: a suspended engine is met with CloseButton before any of the game's
            // own state is considered.
            hands.TryTap("CloseButton");
        } else if (game.uiService.IsScreenShowing(ScreenType::Cheats) || game.sharedData.CheatTimeScale() != 0) {
            CloseCheats(hands);
        } else if (game.sharedData.InGame) {
            LeaveBattle(hands);
        } else {
            hands.Settle();
            // There are no tabs between a base's fall and the result.
            if (playtest.CanTap("TabBattle") || playtest.CanTap("PlayButton"))
                return hands.OpenPage(Page::Battle);
        }
        playtest.Wait(Glance);
    }
    hands.GiveUp("there is no way back to the menu");
}

void VisitEveryPage(Playtest& playtest) {
    MenuHands hands(playtest, false);
    // CanOpen is asked just before each page, so what gets unlocked on the way is visited too.
    for (const Page page : EnumValues<Page>())
        if (hands.CanOpen(page))
            hands.OpenPage(page);
    hands.OpenPage(Page::Battle);
}

void GetToNextBattle(Playtest& playtest) {
    ReturnToMenu(playtest);
    MenuHands hands(playtest, false);
    const SceneInstaller& game = playtest.Game();
    // Read only after the return to the menu, since a battle that ends on the way can still
    // complete the game.
    if (game.sharedData.SaveData.isGameCompleted)
        StartNewGamePlus(hands);
    hands.StartBattle();
    if (!playtest.WaitUntil([&] { return !game.uiService.IsInputBlocked(); }, 3))
        hands.GiveUp("the battle takes no input");
    if (game.runtime.clock.TimeScale() < 1)
        hands.GiveUp("the battle's time does not run");
}
