#pragma once

#include <vector>

class Playtest;

struct AutoplayGoal {
    enum class Kind { Battles, Stage, Complete };

    /// That many more battles.
    static AutoplayGoal Battles(int count) { return {Kind::Battles, count}; }
    /// The player's stage, counted over all timelines from 0.
    static AutoplayGoal Stage(int globalStage) { return {Kind::Stage, globalStage}; }
    /// Up to the popup that announces the end of the game.
    static AutoplayGoal Complete() { return {Kind::Complete}; }

    Kind kind;
    int number = 0;
};

struct AutoplayTally {
    int battles = 0;
    int wins = 0;
    /// Of real time, menus included.
    double minutes = 0;
};

struct AutoplayReport {
    struct Stage {
        int globalStage = 0;
        AutoplayTally tally;
    };

    AutoplayTally total;
    /// The stages that battles were fought on, in order.
    std::vector<Stage> stages;
};

/// Plays as a sensible player would, by touches alone and without ads, from wherever the game stands until the goal.
/// It ends in the menu. Throws, saying where, when it is stuck.
AutoplayReport Autoplay(Playtest& playtest, AutoplayGoal goal);
