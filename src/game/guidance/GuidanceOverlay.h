#pragma once

#include "game/content/TutorialDataSO.h"

class Button;
class Node;

/// Points at one control at a time. Lessons and hints share it, and the last call holds.
class GuidanceOverlay {
public:
    /// Only a bubble has a message.
    virtual void Show(Node& target, TutorialHintType hintType, const std::string& bubbleMessageKey) = 0;
    virtual void Hide() = 0;
    virtual Button& BubbleCloseButton() const = 0;

protected:
    ~GuidanceOverlay() = default;
};
