/*
 * Names the fields of the lesson catalogue for a `RecordVisitor`, level by level: the catalogue
 * holds lessons and a lesson holds steps, each with a `Fields` of its own.
 */
#include "game/content/TutorialDataSO.h"

#include "engine/base/RecordVisitor.h"

void TutorialStep::Fields(RecordVisitor& field) {
    field("stepId", stepId);
    field("hintType", hintType);
    field("bubbleMessageKey", bubbleMessageKey);
}

void TutorialData::Fields(RecordVisitor& field) {
    field("tutorialName", tutorialName);
    field("tutorialType", tutorialType);
    field("startType", startType);
    field("tutorialSteps", tutorialSteps);
    field("startDelay", startDelay);
}

void TutorialDataSO::Fields(RecordVisitor& field) {
    field("tutorialDatas", tutorialDatas);
}
