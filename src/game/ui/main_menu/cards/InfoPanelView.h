/*
 * Holds the parts of a panel with three alternative contents: a message, a card not yet bought,
 * and a bought card with its upgrade. The constructor has BuildLayout set the pointers, and
 * UpdateInfo then picks the content to show.
 */
#pragma once

#include "game/ui/View.h"

class IChosableCardsScreenEntity;
struct CardSaveData;
struct CardsData;

/// Describes the chosen card, or the card in the chosen slot, and offers its upgrade.
class InfoPanelView : public View {
public:
    InfoPanelView(Node& node, const GameServices& services);

    // Carries no card: the listener has to know which one is chosen.
    Event<> OnUpgradeButtonPressed;

    /// Null when nothing is chosen.
    void UpdateInfo(const IChosableCardsScreenEntity* chosenObject);

private:
    void BuildLayout();
    // Only for a bought card; UpdateInfo checks that before the call.
    void ShowPurchased(const CardsData& card, const CardSaveData& record);

    Label* _justMessageLabel = nullptr;

    Node* _lockedCardInfoContainer = nullptr;
    Label* _lockedTitleLabel = nullptr;
    Label* _lockedDescriptionLabel = nullptr;

    Node* _purchasedCardInfoContainer = nullptr;
    Label* _purchasedTitleLabel = nullptr;
    Label* _purchasedDescriptionLabel = nullptr;
    Image* _purchasedUnequippedImage = nullptr;
    Image* _purchasedEquippedImage = nullptr;
    Node* _purchasedProfitContainer = nullptr;
    Label* _beforeUpgradeProfitLabel = nullptr;
    Label* _afterUpgradeProfitLabel = nullptr;
    // Alternates with _maxLevelContainer, depending on whether the card can still be upgraded.
    Node* _noMaxLevelContainer = nullptr;
    Label* _currentLevelLabel = nullptr;
    PriceButton* _upgradeButton = nullptr;
    Node* _maxLevelContainer = nullptr;
    Label* _maxLevelLabel = nullptr;
};
