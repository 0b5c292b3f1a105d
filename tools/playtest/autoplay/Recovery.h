#pragma once

// The way back into the game, by touches and keys, from wherever it was left. Each throws, saying where, when it is
// stuck.

class Playtest;

/// Closes whatever is open and leaves a running battle, until the menu is at rest on its battle page.
void ReturnToMenu(Playtest& playtest);

/// From the menu and back to it, through every page whose tabs are unlocked.
void VisitEveryPage(Playtest& playtest);

/// Returns to the menu and presses Play, after starting anew if the game is completed. It ends in a battle that takes
/// input and whose time runs.
void GetToNextBattle(Playtest& playtest);
