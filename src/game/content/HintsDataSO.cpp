/*
 * Lists the members of the hints for a visitor, the catalogue being a single list of them.
 */
#include "game/content/HintsDataSO.h"

#include "engine/base/RecordVisitor.h"

void HintData::Fields(RecordVisitor& field) {
    field("id", id);
    field("hintName", hintName);
    field("hintType", hintType);
    field("pauseOnHintShow", pauseOnHintShow);
}

void HintsDataSO::Fields(RecordVisitor& field) {
    field("hintsData", hintsData);
}
