/*
 * Registers a button's component with the tutorial service under an id during construction, so
 * lessons can find it.
 */
#include "game/guidance/tutorial/TutorialTarget.h"

#include "game/guidance/tutorial/TutorialService.h"

TutorialTarget::TutorialTarget(Node& node, TutorialService& tutorialService, const std::string& tutorialId,
                               Button& button)
    : Component(node), _button(button) {
    tutorialService.RegisterTutorialTargetObject(tutorialId, *this);
}
