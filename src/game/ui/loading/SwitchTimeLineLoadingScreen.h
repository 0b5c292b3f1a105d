#pragma once

#include "game/ui/ScreenBase.h"

class SwitchTimeLineLoadingScreen : public ScreenBase {
public:
    static constexpr float EffectDuration = 2.5f;

    using ScreenBase::ScreenBase;
};
