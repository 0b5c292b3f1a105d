/*
 * Draws health over the generic progress bar and adds two timed effects that every change
 * restarts. One tween hides the bar again after a delay in real time; the other fades the back
 * colour in game time, from the damage flash to normal or warning.
 */
#include "game/battle/characters/CustomHealthBar.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "game/battle/level/Sides.h"

namespace {

constexpr Color Ink = Rgb(0x2b2140);
constexpr Color BackColorNormal = Ink;
constexpr Color BackColorLowHealth = Rgb(0x7a2038);
constexpr Color BackColorDamage = Rgb(0x8f7aa8);
constexpr float FlashSeconds = 0.5f;

ProgressBarStyle StyleOf(Assets& assets, const HealthBarSettings& settings) {
    const Picture disc = assets.LoadPicture("art/ui/frames/disc.svg");
    return {.shape = disc,
            .shapeBorder = disc.Size().x / 2,
            .frameColor = Ink,
            .frameWidth = settings.frameWidth,
            .backColor = BackColorNormal,
            .trailColor = Rgb(0xfff3d6),
            .trailDelay = 0.2f};
}

} // namespace

CustomHealthBar::CustomHealthBar(Node& node, const HealthBarSettings& settings)
    : ProgressBar(node, StyleOf(node.GetScene().GetAssets(), settings)), _settings(settings) {
    node.SetSize(settings.size);
}

void CustomHealthBar::Init(bool isEnemy) {
    SetFrontColor(SideColor(isEnemy));
    SetFill(1);
    // A bar with a delay stays hidden until its first `UpdateBar`.
    SetActive(_settings.barDisappearDelay == 0);
}

void CustomHealthBar::UpdateBar(float currentValue, float minValue, float maxValue) {
    ProgressBar::UpdateBar(currentValue, minValue, maxValue);
    if (_settings.barDisappearDelay > 0) {
        Show();
        // Restarts the countdown: with a delay of 2, changes at 0 s and 1.5 s hide the bar at 3.5
        // s.
        _hideTween.Kill();
        _hideTween = GetNode().Play(RealTime, Interval(_settings.barDisappearDelay).OnComplete([this] { Hide(); }));
    }

    // Chosen once per change, so a threshold set later shows only at the next one.
    const Color settled = currentValue < _settings.lowHealthValue ? BackColorLowHealth : BackColorNormal;
    SetBackColor(BackColorDamage);
    _backChangeColorTween.Kill();
    _backChangeColorTween = GetNode().Play(GameTime, Progress(FlashSeconds, Ease::Linear, [this, settled](float t) {
                                               SetBackColor(glm::mix(BackColorDamage, settled, t));
                                           }));
}
