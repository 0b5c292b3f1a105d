#pragma once

// What a sheet can show. `scale` is in pixels per SVG unit.

#include "Sheet.h"

struct Content;

/// Every sequence on rows of its own, with a cell for each `step` frames. The address is a clip's or a unit template's.
void AddClip(Sheet& sheet, const std::string& address, float scale, int step);
void AddPicture(Sheet& sheet, const std::string& address, float height);
/// A row for each stage with its units, base and picture, and then the sceneries. `timeline` is the folder's name.
void AddTimeline(Sheet& sheet, const Content& content, const std::string& timeline, float scale);
