#pragma once

#include "engine/widgets/ProgressBar.h"

struct HealthBarSettings {
    /// In hundredths of a world unit, like the art.
    Vec2 size{0};
    float frameWidth = 0;
    /// Health points below which the empty part turns to a warning colour.
    float lowHealthValue = 0;
    /// The real seconds for which it shows after a change; 0 for a bar that is always there.
    float barDisappearDelay = 0;
};

/// The health bar of a unit or a base, in its side's colour. The empty part flashes at every change.
class CustomHealthBar : public ProgressBar {
public:
    CustomHealthBar(Node& node, const HealthBarSettings& settings);

    void Init(bool isEnemy);
    /// In the units of the values that `UpdateBar` is given.
    void SetLowHealthValue(float value) { _settings.lowHealthValue = value; }
    void UpdateBar(float currentValue, float minValue, float maxValue) override;

private:
    HealthBarSettings _settings;
    Tween _hideTween;
    Tween _backChangeColorTween;
};
