#pragma once

#include "engine/assets/Clip.h"

#include <map>

class Assets;

/// By the name that pieces know them by.
using ClipTracks = std::map<std::string, ClipTrack, std::less<>>;

/// Gives a sequence the pieces of an SVG file, each on a joint that is moved by the track of its name.
void RigPieces(Assets& assets, std::string_view art, const Palette& palette, const ClipTracks& tracks,
               ClipSequence& sequence);
