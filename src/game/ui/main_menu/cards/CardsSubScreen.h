#pragma once

#include "game/ui/main_menu/MainMenuSubScreenBase.h"

class CardSlotView;
class CardView;
class CardsPagesScroller;
class IChosableCardsScreenEntity;
class InfoPanelView;

/// The page where cards and slots are bought, and cards are equipped and upgraded, all for crystals.
class CardsSubScreen : public MainMenuSubScreenBase {
public:
    static constexpr int CardsPerPage = 6;

    CardsSubScreen(Node& node, const GameServices& services);

private:
    void BuildLayout();
    /// Lays the catalogue out in pages, and fills up the last one with locked cards.
    void SpawnCardPages();

    void Init() override { Redraw(); }
    void ReadyAhead() override { Redraw(); }
    void OnEnable() override;
    void OnDisable() override;

    void OnSlotButtonTapped(CardSlotView& slot);
    void OnSlotUnEquipTapped(CardSlotView& slot);
    void OnCardPurchaseButtonClicked(CardView& card);
    void OnCardEquipButtonClicked(CardView& card);
    void OnCardChoseButtonClicked(CardView& card);
    void OnCardUpgradePressed();

    /// When the crystals are short, it sends the player to the shop if that is open.
    bool PayOrOpenShop(int price);
    /// The first empty slot that is bought, else the last bought one; null when none is.
    CardSlotView* FindSlotToFill() const;
    void SetCardToSlot(CardSlotView& slot, CardView& card);
    void SetChosenObject(IChosableCardsScreenEntity& entry);
    void SaveAndRedraw();
    void Redraw();

    /// By slot id.
    std::vector<CardSlotView*> _cardSlots;
    /// In the catalogue's order, without the fillers.
    std::vector<CardView*> _cardViews;
    InfoPanelView* _infoPanel = nullptr;
    CardsPagesScroller* _pagesScroller = nullptr;
    IChosableCardsScreenEntity* _chosenObject = nullptr;
};
