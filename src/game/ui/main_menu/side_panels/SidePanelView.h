#pragma once

#include "engine/scene/Node.h"
#include "game/ui/main_menu/side_panels/SidePanelWidget.h"

enum class SidePanelSide { Left, Right };

/// Widgets that slide in from an edge of the screen, on real time. Its node is created where it stands when shown.
class SidePanelView : public Component {
public:
    SidePanelView(Node& node, SidePanelSide side);

    /// Shows exactly the widgets of that mode, and answers whether there is one.
    bool ApplyMode(SidePanelMode mode);
    void Show(bool instant);
    void Hide(bool instant);

    SidePanelWidget& AddWidget(std::string name, const Placement& placement, SidePanelWidgetVisibility visibility);

private:
    void OnDisable() override;
    void Slide(bool instant, Ease ease);
    void FinishSlide();
    float HiddenPositionX() const;
    float TargetX() const { return _isShown ? _shownPositionX : HiddenPositionX(); }

    SidePanelSide _side;
    std::vector<SidePanelWidget*> _widgets;
    float _shownPositionX;
    Tween _moveTween;
    /// Where it is, or is going.
    bool _isShown = true;
};
