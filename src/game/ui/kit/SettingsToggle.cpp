/*
 * Draws a switch as two tiles, of which one shows at a time, with a knob that slides over them.
 * The constructor puts it in the off state without motion, and the same method then serves every
 * later change.
 */
#include "game/ui/kit/SettingsToggle.h"

#include "engine/scene/NodeMotions.h"
#include "game/ui/kit/Kit.h"

namespace {

constexpr Placement Track = Centered({0, 0}, {140, 58});
constexpr float KnobOffset = 38;
constexpr float SlideDuration = 0.2f;

} // namespace

SettingsToggle::SettingsToggle(Node& node)
    : Component(node), _toggleButton(node.Create<Button>("ToggleButton", Fill())),
      _activeImage(AddTile(_toggleButton.Face(), "ActiveImage", Track, Theme::Green)),
      _inActiveImage(AddTile(_toggleButton.Face(), "InActiveImage", Track, Theme::Locked)),
      _toggleImage(_toggleButton.Face().Create<Image>("ToggleImage", Centered({0, 0}, {76, 76}),
                                                      UiPicture(node, "frames/knob"))) {
    SetToggle(false, true);
}

void SettingsToggle::SetToggle(bool isOn, bool instant) {
    _activeImage.SetActive(isOn);
    _inActiveImage.SetActive(!isOn);

    Node& knob = _toggleImage.GetNode();
    const float x = isOn ? KnobOffset : -KnobOffset;
    // Drops a slide still under way, which would go on pulling the knob towards the former side.
    knob.KillTweens();
    if (instant)
        knob.SetX(x);
    else
        knob.Play(RealTime, MoveXTo(knob, x, SlideDuration));
}
