#pragma once

#include "game/ui/main_menu/side_panels/SidePanelWidget.h"

/// Brings a side panel in when it has something to show.
template <class TView>
class SidePanelController {
public:
    explicit SidePanelController(TView& view) : _view(view) {}
    virtual ~SidePanelController() = default;

    /// Whenever the menu is enabled and disabled.
    virtual void Init() {}
    virtual void Dispose() {}

    void ShowForMode(SidePanelMode mode, bool instant) {
        if (_view.ApplyMode(mode))
            _view.Show(instant);
        else
            _view.Hide(true);
    }
    void Hide(bool instant) { _view.Hide(instant); }

    TView& View() const { return _view; }

private:
    TView& _view;
};
