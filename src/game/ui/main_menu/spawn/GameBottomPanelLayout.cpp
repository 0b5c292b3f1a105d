/*
 * Builds the tray, the row of unit buttons, the invitation above it and the food gauge. AddButton
 * places one unit in the row, centred and narrowed to fit the number of units.
 */
#include "game/ui/kit/Kit.h"
#include "game/ui/kit/PointingHand.h"
#include "game/ui/main_menu/spawn/GameBottomPanel.h"
#include "game/ui/main_menu/spawn/ResourceGainButton.h"
#include "game/ui/main_menu/spawn/SpawnCharacterButton.h"

void GameBottomPanel::BuildLayout() {
    Node& panel = GetNode();
    // It reaches on below the safe area.
    panel.Create<Image>("Background", Fill(-6, 0, -6, -200), UiPicture(panel, "battle/tray"), NineSlice{44});
    // The buttons and the invitation get parents of the same placement, so a button's placement
    // can be copied to the invitation and land on that button.
    constexpr Placement Row = Fill(0, 26, 0, 12);
    _buttonContainer = &panel.AddChild("Buttons", Row);
    // Over every card, so that none hides the hand.
    _invitation = &panel.AddChild("", Row).AddChild("Invitation");
    AddOutline(*_invitation, "Outline", Fill(-8));
    AddPointingHand(*_invitation, At(Anchor::Right, {-30, 14}, {0, 0})).SetRotation(68);
    // The invitation lies over the card it points at, so the tap has to pass through it.
    _invitation->SetTakesTouches(false);
    _invitation->SetActive(false);
    _resourceGainButton = &panel.Create<ResourceGainButton>("ResourceGainButton", At(Anchor::Top, {0, 14}, {320, 62}));
}

// Three units keep the widest pitch, 236, as 730 / 3 is more; they stand at -236, 0 and 236, each
// 222 wide. Five units get 730 / 5 = 146, start at -292 and are 132 wide. The anchors stretch a
// button over the row's height, hence the 0 in its size.
SpawnCharacterButton& GameBottomPanel::AddButton(int index, int count, const Character& character, Picture portrait) {
    constexpr float WidestPitch = 236, RowWidth = 730, Gap = 14;
    const float pitch = std::min(WidestPitch, RowWidth / static_cast<float>(count));
    const Placement column{.anchorMin = Anchor::Bottom,
                           .anchorMax = Anchor::Top,
                           .position = {(index - (count - 1) / 2.0f) * pitch, 0},
                           .size = {pitch - Gap, 0}};
    return _buttonContainer->Create<SpawnCharacterButton>(fmt::format("SpawnButton{}", index), column, character,
                                                          std::move(portrait));
}
