#pragma once

class Engine;
class Window;

/// Runs the engine in a window at 60 frames a second, sleeping in between and drawing nothing while minimised.
/// Returns after a normal quit: the window was closed, or the process was asked to end.
void RunFrameLoop(Engine& engine, Window& window);
