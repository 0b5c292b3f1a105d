#pragma once

#include "game/ui/ScreenBase.h"

/// A popup that stops game time for as long as it is open. Handing over to another such popup keeps the game stopped
/// throughout, although this one fades out only after the other has come up.
class PausingScreen : public ScreenBase {
public:
    using ScreenBase::ScreenBase;

    void Show(bool instant) override;

protected:
    /// Shows the other popup and closes this one.
    void HandOverTo(ScreenType other);
    void OnDisable() override;

private:
    bool _isHandingOver = false;
};
