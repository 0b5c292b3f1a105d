#pragma once

#include "engine/scene/Component.h"

#include <string>

class Button;
class TutorialService;

/// Lets lessons point at a button, by a `stepId` of `data/tutorial.json`, for as long as its node lives.
class TutorialTarget : public Component {
public:
    TutorialTarget(Node& node, TutorialService& tutorialService, const std::string& tutorialId, Button& button);

    Button& GetButton() const { return _button; }

private:
    Button& _button;
};
