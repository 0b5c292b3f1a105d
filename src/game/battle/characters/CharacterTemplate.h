#pragma once

#include "engine/assets/Clip.h"
#include "engine/base/RecordVisitor.h"

class ResourcesService;
struct Character;

/// How a unit type looks. Points are in world units from between its feet, as it faces right.
struct CharacterTemplate {
    /// Places the bars, and fits it through a door.
    float height = 1.6f;
    /// Health points under which its bar warns: the last quarter of the health of its record.
    float lowHealthValue = 0;
    /// A mount, a machine or a giant, which would hide whoever stood behind it.
    bool isBulky = false;
    Vec2 bulletStart{0};
    /// Where its melee blow lands, and the hit effects that show there.
    Vec2 hitEffectPosition{0};
    std::vector<std::string> hitEffectNames;
    /// Shows on the unit when it is hit.
    std::string hitLightEffectName;
    float hitLightEffectYOffset = 0.8f;

    void Fields(RecordVisitor& field);
};

/// The clip in a unit type's template, in a side's colours. It is kept for the level.
ClipHandle LoadCharacterClip(ResourcesService& resources, const Character& charData, bool isEnemy);
