#pragma once

#include "engine/assets/Picture.h"
#include "game/ui/View.h"

struct DailyRewardSO;

enum class DailyRewardDayState { Locked, Claimable, Claimed };

/// One card of the reward calendar.
class DailyRewardDayView : public View {
public:
    DailyRewardDayView(Node& node, const GameServices& services);

    Event<DailyRewardDayView&> OnClaimButtonPressed;

    /// From 1. A card that never gets a number is the every-day card.
    void SetDayNumber(int dayNumber);
    /// The reward must outlive the card.
    void SetReward(const DailyRewardSO& reward);
    void SetState(DailyRewardDayState state);

    Node& ClaimButtonRect() const { return _claimButton->GetNode(); }

private:
    struct DailyRewardItemView {
        Node* root;
        Image* icon;
        Label* label;
    };

    void BuildLayout();
    void BuildClaimButton();
    /// Shares the card's width among the first `count` slots.
    void ArrangeItems(int count);

    void OnEnable() override;
    void UpdateTitle();
    void UpdateItems();
    void SetItem(int index, const std::string& icon, std::string_view label);
    void HideItemsFrom(int index);

    Label* _titleLabel = nullptr;
    Image* _background = nullptr;
    Picture _lockedSprite;
    Picture _claimableSprite;
    Picture _claimedSprite;
    Node* _glow = nullptr;
    std::vector<DailyRewardItemView> _itemViews;
    Node* _doneIcon = nullptr;
    Button* _claimButton = nullptr;

    int _dayNumber = 0;
    const DailyRewardSO* _reward = nullptr;
};
