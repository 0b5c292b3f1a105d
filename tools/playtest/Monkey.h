#pragma once

class Playtest;

/// Random touches, drags and keys for a span of real time, many of them on buttons and some in the same frame.
/// Returns how many times a finger came down.
int RunMonkey(Playtest& playtest, double seconds);
