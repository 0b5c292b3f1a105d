#pragma once

#include "game/ui/View.h"

/// Base of the two panels that take turns at the bottom of the main menu: the tab bar and the spawn panel.
class BottomPanelBase : public View {
public:
    using View::View;

    void Show() {
        Init();
        SetActive(true);
    }
    void Hide() { SetActive(false); }

protected:
    virtual void Init() = 0;
};
