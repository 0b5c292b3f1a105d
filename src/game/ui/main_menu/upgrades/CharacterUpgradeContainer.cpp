/*
 * Ties one unit's card to the save: whether the unit is opened and whether the coins suffice
 * decide between name and buy button, and the look follows. Nothing is cached, so UpdateView has
 * to run again after the coins or the opened units change.
 */
#include "game/ui/main_menu/upgrades/CharacterUpgradeContainer.h"

#include "game/content/Character.h"
#include "game/core/NumberFormatter.h"
#include "game/core/ResourcesService.h"
#include "game/core/SharedData.h"
#include "game/ui/kit/Buttons.h"
#include "game/ui/kit/Texts.h"

#include <algorithm>

CharacterUpgradeContainer::CharacterUpgradeContainer(Node& node, const GameServices& services,
                                                     const Character& character, int position)
    : View(node, services), _character(character), _position(position) {
    // Has to come first, since it creates the image that SetPortrait fills and the nodes that
    // UpdateView switches.
    BuildLayout();
    SetPortrait(services.resourcesService.LoadSprite(character.uiSpriteReference, true));
    UpdateView();
}

Button& CharacterUpgradeContainer::BuyButton() const {
    return *_buyButton;
}

bool CharacterUpgradeContainer::IsOpened() const {
    return _services.sharedData.IsCharacterOpened(_position);
}

void CharacterUpgradeContainer::UpdateView() {
    const bool opened = IsOpened();
    const bool affordable = Save().coins >= _character.unlockCost;
    _charNameContainer->SetActive(opened);
    _buyButton->SetActive(!opened);
    _buyButton->SetInteractable(!opened && affordable);
    _buyButton->SetPrice(WithEmoji(Emoji::Coin, NumberFormatter::FormatNumber(_character.unlockCost)), affordable);
    ShowLook(opened, affordable);
}
