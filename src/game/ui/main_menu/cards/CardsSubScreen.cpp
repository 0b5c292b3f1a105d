/*
 * Runs the cards page: taps on slots, cards and the info panel arrive as events, change the save
 * and lead to a redraw of the whole page. The parts share _chosenObject, the framed card or slot,
 * which the info panel describes and an upgrade applies to. Anything that costs crystals goes
 * through PayOrOpenShop first, and the record changes only when that returns true.
 */
#include "game/ui/main_menu/cards/CardsSubScreen.h"

#include "game/content/Content.h"
#include "game/core/SharedData.h"
#include "game/services/analytics/AnalyticsService.h"
#include "game/signals/RefreshSignals.h"
#include "game/signals/ScreenSignals.h"
#include "game/ui/kit/Punch.h"
#include "game/ui/main_menu/cards/CardSlotView.h"
#include "game/ui/main_menu/cards/CardView.h"
#include "game/ui/main_menu/cards/InfoPanelView.h"

CardsSubScreen::CardsSubScreen(Node& node, const GameServices& services) : MainMenuSubScreenBase(node, services) {
    // Must come before the subscriptions, since it fills both lists and sets _infoPanel.
    BuildLayout();
    for (CardSlotView* slot : _cardSlots) {
        _whileAlive += slot->OnSlotButtonTapped.Subscribe(this, &CardsSubScreen::OnSlotButtonTapped);
        _whileAlive += slot->OnUnEquipTapped.Subscribe(this, &CardsSubScreen::OnSlotUnEquipTapped);
    }
    for (CardView* card : _cardViews) {
        _whileAlive += card->OnPurchaseButtonPressed.Subscribe(this, &CardsSubScreen::OnCardPurchaseButtonClicked);
        _whileAlive += card->OnEquipButtonPressed.Subscribe(this, &CardsSubScreen::OnCardEquipButtonClicked);
        _whileAlive += card->OnChoseButtonPressed.Subscribe(this, &CardsSubScreen::OnCardChoseButtonClicked);
    }
    _whileAlive += _infoPanel->OnUpgradeButtonPressed.Subscribe(this, &CardsSubScreen::OnCardUpgradePressed);
}

void CardsSubScreen::OnEnable() {
    Listen<LocalizationChangedSignal>(this, &CardsSubScreen::Redraw);
}

// Drops the choice along with its frame. The panel is not touched here; the next Redraw passes it
// null.
void CardsSubScreen::OnDisable() {
    if (_chosenObject)
        _chosenObject->SetChosenStatus(false);
    _chosenObject = nullptr;
}

void CardsSubScreen::OnSlotButtonTapped(CardSlotView& slot) {
    // A slot is chosen only once it is bought, so this return never skips a purchase.
    if (&slot == _chosenObject)
        return;

    CardSlotSaveData& record = Save().cardSlotsData.at(slot.SlotId());
    if (!record.isPurchased) {
        if (!PayOrOpenShop(_services.content.cards.cardSlotsData.at(slot.SlotId()).purchaseCost))
            return;
        record.isPurchased = true;
        SaveAndRedraw();
        Fire<UpdateCurrencySignal>();
        Punch(slot.GetNode());
    }
    SetChosenObject(slot);
}

// The redraw hands the chosen object to the panel again, so if this slot is the chosen one, the
// panel goes back to its message.
void CardsSubScreen::OnSlotUnEquipTapped(CardSlotView& slot) {
    Save().cardSlotsData.at(slot.SlotId()).cardType = CardType::None;
    SaveAndRedraw();
}

void CardsSubScreen::OnCardPurchaseButtonClicked(CardView& card) {
    const CardsData& data = _services.content.cards.GetCardData(card.CurrentCardType());
    if (!PayOrOpenShop(data.purchasePrice))
        return;

    // Saved before the card is chosen, so the panel already describes a bought card when
    // SetChosenObject refreshes it.
    Save().cardsData.at(data.intId).isPurchased = true;
    SaveAndRedraw();
    SetChosenObject(card);
    Fire<UpdateCurrencySignal>();
    PlaySound(SoundType::BuyClick);
    Punch(card.GetNode());
    _services.analyticsService.SendCustomAnalyticsEvent("card_purchased", fmt::format("id: {}", data.intId));
}

// With no slot bought, the tap does nothing.
void CardsSubScreen::OnCardEquipButtonClicked(CardView& card) {
    if (CardSlotView* slot = FindSlotToFill())
        SetCardToSlot(*slot, card);
}

// Replaces whatever the slot held. It does not look for the card in other slots: UpdateCard hides
// the equip button of an equipped card, and that keeps a card from filling two.
void CardsSubScreen::SetCardToSlot(CardSlotView& slot, CardView& card) {
    Save().cardSlotsData.at(slot.SlotId()).cardType = card.CurrentCardType();
    SaveAndRedraw();
    SetChosenObject(card);
    Punch(slot.GetNode(), 1.25f);
}

void CardsSubScreen::OnCardChoseButtonClicked(CardView& card) {
    const int id = _services.sharedData.GetCardIntegerIdByType(card.CurrentCardType());
    // Locked cards cannot be chosen, but opened ones can before they are bought.
    if (&card != _chosenObject && Save().cardsData.at(id).isOpened)
        SetChosenObject(card);
}

void CardsSubScreen::OnCardUpgradePressed() {
    const CardType type = _chosenObject ? _chosenObject->CurrentCardType() : CardType::None;
    if (type == CardType::None)
        return;

    const CardsData& data = _services.content.cards.GetCardData(type);
    CardSaveData& record = Save().cardsData.at(data.intId);
    // The level test stands before the payment, so a card at its top level costs nothing. With a
    // top level of 10, level 9 pays and becomes 10, and a further press returns here.
    if (record.level >= data.maxLevel || !PayOrOpenShop(_services.sharedData.GetUpgradeCost(type)))
        return;

    ++record.level;
    SaveAndRedraw();
    Fire<UpdateCurrencySignal>();
    PlaySound(SoundType::SkillEquip);
    Punch(_infoPanel->GetNode(), 1.03f);
    _services.analyticsService.SendCustomAnalyticsEvent("card_upgraded",
                                                        fmt::format("id: {}, lvl: {}", data.intId, record.level));
}

bool CardsSubScreen::PayOrOpenShop(int price) {
    if (_services.sharedData.TrySpendCrystals(price))
        return true;
    if (_services.sharedData.IsBottomButtonOpened(MainButtonType::Shop))
        Fire<OpenShopSignal>();
    return false;
}

// With slots 0 and 1 bought and only slot 1 empty, it returns slot 1. Once both are full it still
// returns slot 1, whose card then gets replaced.
CardSlotView* CardsSubScreen::FindSlotToFill() const {
    CardSlotView* lastBought = nullptr;
    for (CardSlotView* slot : _cardSlots) {
        if (!Save().cardSlotsData.at(slot->SlotId()).isPurchased)
            continue;
        if (slot->CurrentCardType() == CardType::None)
            return slot;
        lastBought = slot;
    }
    return lastBought;
}

void CardsSubScreen::SetChosenObject(IChosableCardsScreenEntity& entry) {
    // Clearing comes before setting, so choosing the same object again, as buying an already
    // chosen card does, leaves its frame on.
    if (_chosenObject)
        _chosenObject->SetChosenStatus(false);
    _chosenObject = &entry;
    entry.SetChosenStatus(true);
    _infoPanel->UpdateInfo(&entry);
    PlaySound(SoundType::BottomMenuClick);
}

void CardsSubScreen::SaveAndRedraw() {
    WriteSave();
    Redraw();
}

// One purchase can change the price colours and upgrade alerts of many cards, as they depend on
// the crystals left, so the whole page is refreshed and not just the card tapped.
void CardsSubScreen::Redraw() {
    for (CardSlotView* slot : _cardSlots)
        slot->UpdateSlot();
    for (CardView* card : _cardViews)
        card->UpdateCard();
    _infoPanel->UpdateInfo(_chosenObject);
}
