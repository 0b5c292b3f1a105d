/*
 * Names the fields of the effect templates for a RecordVisitor, one function per struct. A
 * template passes its nested flight as a single field, beside the clip, particle and sprite
 * settings from which an effect builds its node.
 */
#include "game/battle/vfx/EffectTemplate.h"

void CoinFlight::Fields(RecordVisitor& field) {
    field("radius", radius);
    field("jumpPower", jumpPower);
    field("jumpsCount", jumpsCount);
    field("scaleToOneDuration", scaleToOneDuration);
    field("jumpFromCharacterDuration", jumpFromCharacterDuration);
    field("moveToEndPointDuration", moveToEndPointDuration);
    field("scaleToZeroDuration", scaleToZeroDuration);
}

void EffectTemplate::Fields(RecordVisitor& field) {
    field("duration", duration);
    field("clip", clip);
    field("particles", particles);
    field("upperEffectNames", upperEffectNames);
    field("playerEffectsIds", playerEffectsIds);
    field("enemiesEffectsIds", enemiesEffectsIds);
    field("sprite", sprite);
    field("size", size);
    field("flight", flight);
}
