/*
 * Names the settings of a camera shake for a RecordVisitor, including which clock it uses.
 */
#include "game/content/CameraShakeSettings.h"

#include "engine/base/RecordVisitor.h"

void CameraShakeSettings::Fields(RecordVisitor& field) {
    field("enableShake", enableShake);
    field("duration", duration);
    field("amplitude", amplitude);
    field("frequency", frequency);
    field("useUnscaledTime", useUnscaledTime);
}
