#pragma once

#include "game/guidance/GuidanceOverlay.h"
#include "game/ui/View.h"

/// The frame with its pointing hand, or the speech bubble, that lessons and hints put on a control. It follows the
/// control, and is drawn only while a tap there would reach it: never over a popup, nor on a page that was left.
class TutorialHintView : public View, public GuidanceOverlay {
public:
    TutorialHintView(Node& node, const GameServices& services);

    void Show(Node& target, TutorialHintType hintType, const std::string& bubbleMessageKey) override;
    void Hide() override;
    Button& BubbleCloseButton() const override { return *_bubbleCloseButton; }

    /// What the player sees pointed at, or null.
    Node* ShownTarget() const { return _isDrawn ? _target.Get() : nullptr; }
    bool ShowsBubble() const { return ShownTarget() && _bubbleTutorContainer->IsActive(); }

private:
    void BuildLayout();
    void FitTo(const Rect& target);

    void OnUpdate() override;
    bool IsTargetInReach() const;
    void SetDrawn(bool isDrawn);
    void LocalizeBubble();

    Node* _frameTutorContainer = nullptr;
    Node* _handHolder = nullptr;
    Node* _bubbleTutorContainer = nullptr;
    Label* _bubbleTutorLabel = nullptr;
    Button* _bubbleCloseButton = nullptr;

    Weak<Node> _target;
    std::string _bubbleMessageKey;
    bool _isDrawn = false;
};
