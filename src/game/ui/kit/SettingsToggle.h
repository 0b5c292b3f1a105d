#pragma once

#include "engine/widgets/Button.h"

class Image;

/// An on/off switch, at its best 150 by 80. It only shows a state: whoever owns it handles the button.
class SettingsToggle : public Component {
public:
    explicit SettingsToggle(Node& node);

    Button& ToggleButton() const { return _toggleButton; }
    /// The knob moves on real time, so also in a pause.
    void SetToggle(bool isOn, bool instant);

private:
    Button& _toggleButton;
    Image& _activeImage;
    Image& _inActiveImage;
    Image& _toggleImage;
};
