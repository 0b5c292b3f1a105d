/*
 * Builds a unit's card in two looks, bright and shaded, and switches between them as the unit
 * becomes affordable or not. The button's interactable flag is the only record of the status, so
 * ShowStatus sets the flag and the looks together. SetActiveStatus compares against that flag and
 * adds a shake when the unit comes within reach.
 */
#include "game/ui/main_menu/spawn/SpawnCharacterButton.h"

#include "engine/scene/NodeMotions.h"
#include "game/content/Character.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/kit/Texts.h"

SpawnCharacterButton::SpawnCharacterButton(Node& node, const Character& character, Picture portrait)
    : Button(node), _characterData(character), _mainContainer(Face().AddChild("MainContainer", Fill())) {
    // The parts hang from an inner container, so the shake can scale them and leave the button's
    // own node alone.
    Node& card = _mainContainer;
    const Picture background = UiPicture(node, "battle/unit_card");
    _activeImage = &card.Create<Image>("ActiveImage", Fill(), background, NineSlice{36}).GetNode();
    _inactiveImage = &card.Create<Image>("InactiveImage", Fill(), background, NineSlice{36}, Rgb(0xc4c0ff)).GetNode();
    card.Create<Image>("CharImage", Fill(14, 10, 14, 42), std::move(portrait));
    _inactiveFrontImage = &AddWell(card, "InactiveFrontImage", Fill(2), WithAlpha(Theme::Ink, 0.42f)).GetNode();
    Node& pill = AddWell(card, "Cost", At(Anchor::Bottom, {0, 32}, {124, 42}), Theme::Ink).GetNode();
    _costLabel = &AddLabel(pill, "CostLabel", Fill(8, 0, 8, 0), Theme::Outlined(32));
    _costLabel->SetText(WithEmoji(Emoji::Meat, character.spawnCost));
    // Called directly, since SetActiveStatus would do nothing if the flag already matched, and the
    // looks would stay unset.
    ShowStatus(false);
}

void SpawnCharacterButton::SetActiveStatus(bool isActive) {
    // The panel calls this on each change of the food; without the check an affordable card would
    // start its shake again every time.
    if (isActive == IsInteractable())
        return;
    ShowStatus(isActive);
    if (!isActive)
        return;
    _mainContainer.KillTweens();
    // A shake that was cut short may leave another scale, and the new one should start from 1.
    _mainContainer.SetScale(1);
    _mainContainer.Play(GameTime, ShakeScale(_mainContainer, {.seconds = 0.2f, .strength = 0.2f}));
}

void SpawnCharacterButton::ShowStatus(bool isActive) {
    SetInteractable(isActive);
    _activeImage->SetActive(isActive);
    _inactiveImage->SetActive(!isActive);
    _inactiveFrontImage->SetActive(!isActive);
    _costLabel->SetColor(isActive ? White : Theme::TooDear);
}
