/*
 * Ties the fields of a unit type's look to the keys of its record, and loads its clip in the
 * palette of its side.
 */
#include "game/battle/characters/CharacterTemplate.h"

#include "game/battle/level/Sides.h"
#include "game/content/Character.h"
#include "game/core/ResourcesService.h"

void CharacterTemplate::Fields(RecordVisitor& field) {
    // The clip differs by side, so it is not a field here; `LoadCharacterClip` fetches it.
    field.Skip("clip");
    field("height", height);
    field("lowHealthValue", lowHealthValue);
    field("isBulky", isBulky);
    field("bulletStart", bulletStart);
    field("hitEffectPosition", hitEffectPosition);
    field("hitEffectNames", hitEffectNames);
    field("hitLightEffectName", hitLightEffectName);
    field("hitLightEffectYOffset", hitLightEffectYOffset);
}

ClipHandle LoadCharacterClip(ResourcesService& resources, const Character& charData, bool isEnemy) {
    return resources.LoadClip(charData.viewPrefabReference + "#clip", SidePalette(isEnemy));
}
