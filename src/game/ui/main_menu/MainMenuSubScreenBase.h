#pragma once

#include "game/ui/View.h"

/// Base of the main menu's pages. Its node is the room that the title and the tabs leave; the battle page has the
/// whole safe area.
class MainMenuSubScreenBase : public View {
public:
    using View::View;

    void Show() {
        Init();
        SetActive(true);
    }
    virtual void Hide() { SetActive(false); }
    /// Sets the hidden page up for the player's stage as it stands, so that the frames before the tap on its tab
    /// rasterise its pictures and letters, and showing it then finds them ready. It fills the page as `Init` does,
    /// but leaves the save alone. Pages whose contents change neither with the save nor with the language need
    /// nothing here.
    virtual void ReadyAhead() {}

protected:
    /// Fills the page from the save, while it is still inactive.
    virtual void Init() {}
};
