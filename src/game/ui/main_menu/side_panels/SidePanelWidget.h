#pragma once

#include "engine/scene/Component.h"

#include <functional>

enum class SidePanelMode { MainMenu, Battle };

/// A bit for each mode.
enum class SidePanelWidgetVisibility { None = 0, MainMenu = 1, Battle = 2, Both = MainMenu | Battle };

/// A place on a side panel, which knows when it is to be seen.
class SidePanelWidget : public Component {
public:
    SidePanelWidget(Node& node, SidePanelWidgetVisibility visibility) : Component(node), _visibility(visibility) {}

    void SetAvailabilityCondition(std::function<bool()> condition) { _availabilityCondition = std::move(condition); }

    bool IsVisibleIn(SidePanelMode mode) const {
        using enum SidePanelWidgetVisibility;
        const int bit = static_cast<int>(mode == SidePanelMode::MainMenu ? MainMenu : Battle);
        return (static_cast<int>(_visibility) & bit) != 0 && (!_availabilityCondition || _availabilityCondition());
    }

    /// Shows or hides the node, and answers whether it is shown.
    bool ApplyMode(SidePanelMode mode) {
        SetActive(IsVisibleIn(mode));
        return IsActive();
    }

private:
    SidePanelWidgetVisibility _visibility;
    std::function<bool()> _availabilityCondition;
};
