#pragma once

#include <map>
#include <string>

class Playtest;

struct MonkeyOptions {
    /// Now and then it quits or kills the game, lets up to some days pass, and starts it again.
    bool restarts = false;
    /// It draws some of the frames, which is slow.
    bool draws = false;
};

/// What the monkey has done. It also steers by it, towards the controls that it has pressed least.
struct MonkeyReport {
    /// How many times a finger came down.
    int touches = 0;
    int restarts = 0;
    /// Game time, which leaves out pauses and ads, counted no faster than real time.
    double gameSeconds = 0;
    /// The share of that spent in battles.
    double battleSeconds = 0;
    /// By path, how often a control that was ready for it was pressed.
    std::map<std::string, int> presses;
};

/// Random touches, drags, keys, typing, window sizes and frame rates for a span of real time. Most touches go to
/// controls, many overlap, and some share a frame. It adds to `report`, and ends with no finger down and the window as
/// it was.
void RunMonkey(Playtest& playtest, double seconds, MonkeyReport& report, MonkeyOptions options = {});
