#pragma once

#include "game/content/Content.h"

class Assets;
class Localization;

/// Loads the catalogues and checks them with all that they refer to: texts, files, templates and clips.
/// Throws a `std::runtime_error` that names the file and the field of each mistake.
Content LoadCheckedContent(Assets& assets, const Localization& localization);
