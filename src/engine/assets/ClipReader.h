#pragma once

#include "engine/assets/Clip.h"

class Assets;

/// Reads a clip's JSON and its rigs, and hangs the pieces of its art on them. Callers want `Assets::LoadClip`.
Clip ReadClip(Assets& assets, std::string_view address, const Palette& palette);
