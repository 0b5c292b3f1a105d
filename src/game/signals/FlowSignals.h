#pragma once

// What moves the game from one state to the next.

/// The player starts a battle.
struct StartGameSignal {
    /// Real seconds from the signal until the battle takes the menu's place, behind the loading wipe.
    static constexpr float WipeSeconds = 1;
};

/// The player leaves a battle for the menu.
struct QuitBattleSignal {
    /// Coins to bank on the way.
    int MinedCoinForBattle = 0;
};

/// Rebuilds the level, after a balance download.
struct RestartGameSignal {};

/// The save already holds the evolution; the level is about to be rebuilt.
struct BeforeStageEvaluateSignal {};

/// The player has evolved to the next stage.
struct StageEvaluateSignal {};

struct SwitchToNextTimelineSignal {};

/// Deletes all progress.
struct ResetProgressSignal {};

/// Starts a new run after a completed game.
struct GameCompleteResetProgressSignal {};

struct SetPauseSignal {
    bool IsPaused = false;
};

/// The game clock has started.
struct TimeReceivedSignal {};

struct AnalyticsInitializedSignal {};
