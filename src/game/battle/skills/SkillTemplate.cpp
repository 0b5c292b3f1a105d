/*
 * Names the template's fields for a RecordVisitor, which receives each one by reference.
 */
#include "game/battle/skills/SkillTemplate.h"

#include "engine/base/RecordVisitor.h"

void SkillTemplate::Fields(RecordVisitor& field) {
    field("backClip", backClip);
    field("frontClip", frontClip);
    field("fireFrame", fireFrame);
    field("endFrame", endFrame);
}
