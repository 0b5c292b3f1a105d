#pragma once

#include "tools/playtest/monkey/Monkey.h"

#include <vector>

/// Lets the monkey loose for a span of real time, in bouts, and throws at the first sign of harm:
/// - after a frame, whatever `Watchdog` looks for;
/// - after a bout, the player cannot get to the next battle, or an error was logged;
/// - after a sitting of several bouts, the menu holds more nodes, routines or tweens than it does after a restart.
MonkeyReport Soak(Playtest& playtest, double seconds, bool draws);

/// The paths of the game's controls, shown or not, that the monkey has never pressed.
std::vector<std::string> MissedControls(Playtest& playtest, const MonkeyReport& report);
