#include "game/ui/main_menu/cards/InfoPanelView.h"

#include "game/content/Content.h"
#include "game/core/SharedData.h"
#include "game/ui/kit/Buttons.h"
#include "game/ui/kit/Texts.h"
#include "game/ui/main_menu/cards/IChosableCardsScreenEntity.h"

namespace {

/// "+3%", or "+3 %" in French. The texts of the cards put the sign after the number, except that of the base repair,
/// whose value brings its own.
std::string EffectWithUnit(CardType type, int level, LanguageType language) {
    std::string effect = "+" + SharedData::GetCardProfitAtLevelString(type, level, language);
    if (type != CardType::BaseRepair)
        effect += PercentSign(language);
    return effect;
}

/// Levels are stored from 0 and shown from 1, the top one too: a card of top level 10 climbs from "Level 1" to
/// "Level 11", where the MAX plaque says that it goes no further, so every upgrade paid for shows a new number.
int ShownLevel(int storedLevel) {
    return storedLevel + 1;
}

} // namespace

InfoPanelView::InfoPanelView(Node& node, const GameServices& services) : View(node, services) {
    BuildLayout();
    OnClick(*_upgradeButton, std::cref(OnUpgradeButtonPressed));
}

void InfoPanelView::UpdateInfo(const IChosableCardsScreenEntity* chosenObject) {
    const SharedData& shared = _services.sharedData;
    const CardType type = chosenObject ? chosenObject->CurrentCardType() : CardType::None;
    const bool hasCard = shared.HasOpenedCards() && type != CardType::None;
    const bool isPurchased = hasCard && Save().cardsData.at(shared.GetCardIntegerIdByType(type)).isPurchased;

    _justMessageLabel->SetActive(!hasCard);
    _lockedCardInfoContainer->SetActive(hasCard && !isPurchased);
    _purchasedCardInfoContainer->SetActive(isPurchased);
    if (!hasCard) {
        _justMessageLabel->SetText(Localize(shared.HasOpenedCards() ? "cards.choose" : "cards.none_opened"));
        return;
    }

    const CardsData& card = _services.content.cards.GetCardData(type);
    (isPurchased ? _purchasedTitleLabel : _lockedTitleLabel)->SetText(Localize(card.titleLocalizationKey));
    (isPurchased ? _purchasedDescriptionLabel : _lockedDescriptionLabel)->SetText(shared.GetCardDescription(type));
    if (isPurchased)
        ShowPurchased(card, Save().cardsData.at(card.intId));
}

void InfoPanelView::ShowPurchased(const CardsData& card, const CardSaveData& record) {
    const SharedData& shared = _services.sharedData;
    const bool isEquipped = shared.IsCardEquipped(card.cardType);
    _purchasedEquippedImage->SetActive(isEquipped);
    _purchasedUnequippedImage->SetActive(!isEquipped);

    const bool isBelowTop = record.level < card.maxLevel;
    _maxLevelContainer->SetActive(!isBelowTop);
    _noMaxLevelContainer->SetActive(isBelowTop);
    _purchasedProfitContainer->SetActive(isBelowTop);
    if (!isBelowTop) {
        _maxLevelLabel->SetText(Localize("cards.level", ShownLevel(card.maxLevel)));
        return;
    }

    _beforeUpgradeProfitLabel->SetText(EffectWithUnit(card.cardType, record.level, Language()));
    _afterUpgradeProfitLabel->SetText(EffectWithUnit(card.cardType, record.level + 1, Language()));
    _currentLevelLabel->SetText(Localize("cards.level", ShownLevel(record.level)));
    const int cost = shared.GetUpgradeCost(card.cardType);
    _upgradeButton->SetPrice(WithEmoji(Emoji::Crystal, cost), Save().crystals >= cost);
}
