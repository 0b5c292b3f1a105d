#pragma once

// What a sheet can show. `scale` is in pixels per SVG unit.

#include "Sheet.h"

/// Every sequence on rows of its own, with a cell for each `step` frames. The address is a clip's or a unit template's.
void AddClip(Sheet& sheet, const std::string& address, float scale, int step);
void AddPicture(Sheet& sheet, const std::string& address, float height);
/// The units, bases and sceneries in a timeline's folders.
void AddTimeline(Sheet& sheet, const std::string& timeline, float scale);
