#pragma once

#include "game/ui/ScreenBase.h"

class DailyRewardDayView;
class DailyRewardHeaderView;

/// The reward calendar. While a reward waits it cannot be closed, and holds the tutorial back. Runs on real time.
class DailyRewardScreen : public ScreenBase {
public:
    DailyRewardScreen(Node& node, const GameServices& services, ScreenType type);

    void Show(bool instant) override;
    /// Its backdrop, which hides the menu whole, stands in for the dim at once at the dim's depth, and goes on from
    /// there as it would have.
    void ShowOverStandingDim(float standingDim) override;
    void Hide(bool instant, std::function<void()> onComplete) override;

private:
    /// A piece that pops in and out by itself, and the place it returns to on every showing.
    struct Segment {
        Node* Rect;
        int SiblingIndex;
        Vec2 AnchoredPosition;
    };

    void BuildLayout();
    void OnDisable() override { _sequence.Kill(); }

    void Init();
    void OnClaimButtonPressed(DailyRewardDayView& claimedDayView);
    /// It can come after the popup is hidden.
    void OnRewardGiven();
    void OnCloseButtonClicked();

    // In DailyRewardScreenMotion.cpp
    void RecordSegments();
    void RestoreSegmentsLayout();
    void PlaySequence(Motion motion);
    void PlayShowAnimation(bool instant);
    void PlayClaimAnimation(DailyRewardDayView& card, float lastGrantAnimationDelay);
    /// Shrinks every segment away but the claimed card.
    Motion HideSegments() const;
    Motion CreateCloseSequence() const;

    /// Also how long the grants wait before they fly.
    static constexpr float ClaimedCardMoveDuration = 0.49f;

    Node* _dimImage = nullptr;
    DailyRewardHeaderView* _headerView = nullptr;
    Button* _closeButton = nullptr;
    std::vector<DailyRewardDayView*> _dayViews;
    DailyRewardDayView* _everyDayView = nullptr;

    std::vector<Segment> _segments;
    Tween _sequence;
    Node* _claimedCard = nullptr;
    bool _isClaimed = false;
    bool _isCloseAnimationPlayed = false;
};
