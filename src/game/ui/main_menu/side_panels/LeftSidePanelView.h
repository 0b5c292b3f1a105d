#pragma once

#include "game/ui/main_menu/side_panels/SidePanelController.h"
#include "game/ui/main_menu/side_panels/SidePanelView.h"

/// Carries the skill button, in the menu and in battle.
class LeftSidePanelView : public SidePanelView {
public:
    explicit LeftSidePanelView(Node& node)
        : SidePanelView(node, SidePanelSide::Left),
          _skillsHost(AddWidget("SkillsHost", Fill(), SidePanelWidgetVisibility::Both).GetNode()) {}

    Node& SkillsHost() const { return _skillsHost; }

private:
    Node& _skillsHost;
};

using LeftSidePanelController = SidePanelController<LeftSidePanelView>;
