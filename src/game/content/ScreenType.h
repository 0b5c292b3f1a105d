/*
 * Numbers the screens and popups, counting up from 0.
 */
#pragma once

/// The screens and popups.
enum class ScreenType {
    None,
    MainMenuScreen,
    GameScreen,
    LoadingScreen,
    Settings,
    Cheats,
    WinScreen,
    ExitGame,
    ResetProgress,
    GameComplete,
    EndGameReset,
    SwitchToNextTimeLine,
    SwitchToNextTimeLineLoading,
    NewTimeLineInfo,
    // The entry before it is 13, so 14 stays unused and the following ones run from 16.
    ItemUnlockScreen = 15,
    RateUsScreen,
    ChoseLanguageScreen,
    DailyReward,
};
