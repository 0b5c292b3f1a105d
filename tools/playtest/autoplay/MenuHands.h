#pragma once

#include "tools/playtest/Playtest.h"

/// How the simulated player gets about the interface, at a person's pace. Whatever cannot be done throws.
class MenuHands {
public:
    /// `stopsAtEnding` leaves the popup that announces the end of the game open.
    MenuHands(Playtest& playtest, bool stopsAtEnding) : _playtest(playtest), _stopsAtEnding(stopsAtEnding) {}

    Playtest& Driver() const { return _playtest; }
    SceneInstaller& Game() const { return _playtest.Game(); }

    /// Follows every frame and answers every popup, until the menu is quiet or a battle runs.
    void Settle();
    /// Taps what a lesson or a hint frames, or else a button of a popup. False when there was nothing to tap.
    bool AnswerPrompt();

    /// Whether its tabs are unlocked.
    bool CanOpen(MainMenuSubScreenType page) const;
    void OpenPage(MainMenuSubScreenType page);
    /// Opens the page, scrolls to the control and taps it.
    void Use(MainMenuSubScreenType page, std::string_view control);
    /// False when the control cannot be tapped just now.
    bool TryTap(std::string_view control);

    /// Takes the reward if the quest is complete.
    void ClaimQuest();
    void StartBattle();
    /// Waits for the result screen, closes it and waits until its coins are in the save.
    void CloseResult();

    [[noreturn]] void GiveUp(std::string_view reason) const;

private:
    void Tap(std::string_view control);
    void ScrollTo(std::string_view control);
    void DragAndHold(Vec2 from, Vec2 to);
    bool FollowFrame();
    bool AnswerPopup();
    bool IsMenuQuiet() const;

    Playtest& _playtest;
    bool _stopsAtEnding;
};
