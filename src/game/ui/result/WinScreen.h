#pragma once

#include "game/ui/ScreenBase.h"

class WinScreen : public ScreenBase {
public:
    using ScreenBase::ScreenBase;

    void SetWinStatus(bool) {}
};
