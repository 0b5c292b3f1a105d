/*
 * Builds the left panel around a single place that is visible in both modes. The skills widget
 * sits on that place's own node, so showing or hiding the place does the same to the widget.
 */
#pragma once

#include "game/ui/main_menu/side_panels/SidePanelController.h"
#include "game/ui/main_menu/side_panels/SidePanelView.h"
#include "game/ui/main_menu/skills_widget/SkillsWidget.h"

/// Carries the skill button, in the menu and in battle.
class LeftSidePanelView : public SidePanelView {
public:
    // `AddWidget` can be called here because the base class is already constructed.
    LeftSidePanelView(Node& node, const GameServices& services)
        : SidePanelView(node, SidePanelSide::Left),
          _skillsWidget(AddWidget("SkillsWidget", Fill(), SidePanelWidgetVisibility::Both)
                            .GetNode()
                            .Add<SkillsWidget>(services)) {}

    SkillsWidget& GetSkillsWidget() const { return _skillsWidget; }

private:
    SkillsWidget& _skillsWidget;
};

using LeftSidePanelController = SidePanelController<LeftSidePanelView>;
