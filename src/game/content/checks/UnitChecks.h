#pragma once

// What a battle needs of a unit, whether it was authored or downloaded.

#include "game/content/Character.h"
#include "game/content/checks/ContentReport.h"

class Assets;

void CheckUnitNumbers(const ContentPlace& place, const Character& unit);
void CheckUnitAnimations(const ContentPlace& place, const Character& unit, Assets& assets);
/// `place` is that of the record which holds the settings in `field`.
void CheckShake(const ContentPlace& place, std::string_view field, const CameraShakeSettings& shake);
