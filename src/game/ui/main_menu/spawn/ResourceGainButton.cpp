/*
 * Draws the food gauge from two values: the fill follows the progress on each update, while the
 * number and the icon react only when the count changes.
 */
#include "game/ui/main_menu/spawn/ResourceGainButton.h"

#include "engine/scene/NodeMotions.h"
#include "game/ui/kit/Kit.h"

ResourceGainButton::ResourceGainButton(Node& node) : Component(node) {
    AddWell(node, "Track", Fill(), Theme::Ink);
    _fillImage =
        &node.Create<Image>("FillImage", Fill(30, 7, 7, 7), UiPicture(node, "battle/food_fill"), NineSlice{24});
    _icon = &AddIcon(node, "meat", At(Anchor::Left, {10, 2}, {92, 92})).GetNode();
    _countLabel = &AddLabel(node, "CountLabel", Fill(60, 0, 30, 0), Theme::Outlined(44));
    // The count starts at 0, so an update to 0 returns early and would never write this text.
    _countLabel->SetText("0");
}

void ResourceGainButton::UpdateValues(float progressValue, int countValue) {
    _fillImage->SetFillAmount(progressValue);
    if (countValue == _count)
        return;
    // Only a gain makes the icon pop; spending just changes the number. Killing the old tween
    // first keeps two pops from driving one scale.
    if (countValue > _count) {
        _icon->KillTweens();
        _icon->Play(RealTime, Sequence(ScaleTo(*_icon, 1.15f, 0.07f), ScaleTo(*_icon, 1, 0.15f)));
    }
    _count = countValue;
    _countLabel->SetText(std::to_string(countValue));
}
