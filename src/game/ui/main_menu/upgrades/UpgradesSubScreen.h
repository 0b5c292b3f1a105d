#pragma once

#include "game/ui/main_menu/MainMenuSubScreenBase.h"

class CharacterUpgradeContainer;

/// The page that sells the unit types of the player's stage. Its cards are built afresh each time it is shown, and
/// exist only while it is, but for the bare copies that ready their pictures while it is hidden.
class UpgradesSubScreen : public MainMenuSubScreenBase {
public:
    UpgradesSubScreen(Node& node, const GameServices& services);

    void Hide() override;
    /// Builds cards for the stage that take no taps, so that their portraits and names are rasterised ahead.
    void ReadyAhead() override;

private:
    void BuildLayout();
    /// Adds a card for each unit of the stage, and makes the panel as tall as they need.
    void AddCards();
    void RemoveCards();

    void Init() override;
    void OnEnable() override;

    void UpdateStageName();
    /// Asks the player to unlock units only while some unit of the stage is still locked.
    void UpdateHint();
    void UpdateCards();
    void OnCharBuyClicked(CharacterUpgradeContainer& card);
    void SendCharacterPurchaseAnalyticsEvent(const CharacterUpgradeContainer& card) const;

    Node* _content = nullptr;
    Label* _stageNameLabel = nullptr;
    Node* _hintLabel = nullptr;
    Node* _allOwnedLabel = nullptr;
    Node* _cardsParent = nullptr;
    std::vector<CharacterUpgradeContainer*> _characterUpgradeContainers;
};
