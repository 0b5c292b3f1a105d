/*
 * Shows a button for each opened unit in a battle and keeps the buttons in line with the food.
 * Init creates them; from then on each change of the food sets which can be tapped, updates the
 * gauge and, for a newcomer, moves the invitation. A tap fires a signal that carries the unit.
 * Disabling the panel destroys the buttons, so the next Init starts from an empty row.
 */
#include "game/ui/main_menu/spawn/GameBottomPanel.h"

#include "game/battle/level/LevelViewController.h"
#include "game/core/ResourcesService.h"
#include "game/core/SharedData.h"
#include "game/signals/BattleSignals.h"
#include "game/ui/main_menu/spawn/ResourceGainButton.h"
#include "game/ui/main_menu/spawn/SpawnCharacterButton.h"

GameBottomPanel::GameBottomPanel(Node& node, const GameServices& services) : BottomPanelBase(node, services) {
    BuildLayout();
}

void GameBottomPanel::Init() {
    CreateCharactersButtons();
    _resourceGainButton->UpdateValues(0, 0);
}

void GameBottomPanel::OnEnable() {
    // There may be no level controller, and then the buttons stay as they were created, out of
    // reach.
    if (LevelViewController* level = _services.sharedData.LevelController)
        _whileEnabled += level->OnResourceFillChanged.Subscribe(this, &GameBottomPanel::OnResourceFillChanged);
    // Once a base falls there is nothing left to send a unit for, and the result popup stands over the cards.
    Listen<BaseDestroySignal>([this](const BaseDestroySignal&) { StopInviting(); });
}

void GameBottomPanel::StopInviting() {
    _invitesTaps = false;
    _invitation->SetActive(false);
}

// The list holds plain pointers to the container's children, so it is emptied before they are
// destroyed.
void GameBottomPanel::Dispose() {
    StopInviting();
    _spawnCharacterButtons.clear();
    _buttonContainer->DestroyChildren();
}

void GameBottomPanel::CreateCharactersButtons() {
    const LevelTimeLineSaveData& timeLine = _services.sharedData.CurrentTimeLineSaveData();
    const std::vector<int>& unitIds = _services.sharedData.CurStage().characters;
    // No lesson teaches sending a unit.
    _invitesTaps = Save().playedTimes <= 1 && !Save().isGamePlusStarted;
    const int count = static_cast<int>(timeLine.openedCharacters.size());
    for (int index = 0; index < count; ++index) {
        // An opened character is stored as a position in the stage's list, not as an id: a stored
        // 2 means unitIds.at(2). A position outside the list throws.
        const Character& character = _services.sharedData.CharacterData(unitIds.at(timeLine.openedCharacters[index]));
        const Picture portrait = _services.resourcesService.LoadSprite(character.uiSpriteReference, true);
        SpawnCharacterButton& button = AddButton(index, count, character, portrait);
        // The handler keeps a reference to the character, which holds because it is a catalogue
        // record and not a local copy.
        _whileEnabled += button.Clicked.Subscribe([this, &character] { Fire(SpawnCharacterSignal{character}); });
        _spawnCharacterButtons.push_back(&button);
    }
}

// The buttons are updated before the invitation, which looks for one that can be tapped. Food
// equal to the cost is enough.
void GameBottomPanel::OnResourceFillChanged(float resourceGainValue, int mainResourceCount) {
    for (SpawnCharacterButton* button : _spawnCharacterButtons)
        button->SetActiveStatus(mainResourceCount >= button->CharacterData().spawnCost);
    _resourceGainButton->UpdateValues(resourceGainValue, mainResourceCount);
    if (_invitesTaps)
        InviteToFirstAffordable();
}

// One hand, as the lessons and hints point at one control at a time.
void GameBottomPanel::InviteToFirstAffordable() {
    // Buttons are stored from left to right, so the leftmost affordable unit gets the hand, not
    // the cheapest.
    const auto affordable = std::ranges::find_if(_spawnCharacterButtons, &Button::IsInteractable);
    _invitation->SetActive(affordable != _spawnCharacterButtons.end());
    // Active here means that a button was found; otherwise the iterator is the end and must not be
    // dereferenced.
    if (_invitation->IsActive())
        _invitation->Place((*affordable)->GetNode().GetPlacement());
}
