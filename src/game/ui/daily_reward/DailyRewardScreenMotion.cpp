/*
 * Holds the screen's motions, all played through the one _sequence tween, so that a new one
 * replaces the one before. The recorded segments pop in one after another in their recorded order
 * and shrink away in reverse. A claimed card is left out of that, flies to the centre and shrinks
 * only when the screen closes.
 */
#include "engine/scene/NodeMotions.h"
#include "game/ui/daily_reward/DailyRewardDayView.h"
#include "game/ui/daily_reward/DailyRewardHeaderView.h"
#include "game/ui/daily_reward/DailyRewardScreen.h"

namespace {

constexpr float SegmentsInterval = 0.035f;
constexpr float SegmentMinScale = 0.2f;
constexpr float SegmentShowDuration = 0.35f;
constexpr float SegmentHideDuration = 0.35f;
constexpr float ClaimedCardCenterScale = 1.3f;
constexpr float ClaimedCardCenterHoldDuration = 0.21f;
constexpr float ClaimButtonHideDuration = 0.14f;

Motion GrowIn(Node& node) {
    return Progress(SegmentShowDuration, Ease::OutCubic,
                    [&node](float t) { node.SetScale(std::lerp(SegmentMinScale, 1.0f, t)); });
}

Motion ShrinkAway(Node& node) {
    // The shrinking stops at 0.2 and the piece then vanishes. The final 0 also tells HideSegments
    // that the piece is already gone.
    return ScaleTo(node, SegmentMinScale, SegmentHideDuration, Ease::InQuad).OnComplete([&node] { node.SetScale(0); });
}

} // namespace

void DailyRewardScreen::RecordSegments() {
    const auto record = [this](const Component& piece) {
        Node& node = piece.GetNode();
        // The sibling index is kept because a claim moves its card to the end of the list.
        _segments.push_back({&node, node.SiblingIndex(), node.Position()});
    };
    record(*_headerView);
    record(*_closeButton);
    for (const DailyRewardDayView* card : _dayViews)
        record(*card);
    record(*_everyDayView);
}

void DailyRewardScreen::RestoreSegmentsLayout() {
    // The segments were recorded in the order they were created, so the indices rise and setting
    // one does not displace those already set.
    for (const Segment& segment : _segments) {
        segment.Rect->SetSiblingIndex(segment.SiblingIndex);
        segment.Rect->SetPosition(segment.AnchoredPosition);
        segment.Rect->SetScale(1);
    }
}

void DailyRewardScreen::PlaySequence(Motion motion) {
    // Two sequences at once would pull at the same scales and opacity.
    _sequence.Kill();
    _sequence = GetNode().Play(RealTime, std::move(motion));
}

void DailyRewardScreen::PlayShowAnimation(bool instant) {
    _dimImage->SetOpacity(instant ? 1 : 0);
    if (instant)
        return;
    Motion show = Together(FadeTo(*_dimImage, 1, SegmentShowDuration, Ease::Linear));
    float start = 0;
    for (const Segment& segment : _segments) {
        if (!segment.Rect->IsActive())
            continue;
        // Hides the piece until its turn, when GrowIn starts it at 0.2. The start time advances
        // for active pieces alone, so a hidden close button leaves no pause: they begin at 0,
        // 0.035, 0.07 and so on.
        segment.Rect->SetScale(0);
        show.Insert(start, GrowIn(*segment.Rect));
        start += SegmentsInterval;
    }
    PlaySequence(std::move(show));
}

void DailyRewardScreen::PlayClaimAnimation(DailyRewardDayView& card, float lastGrantAnimationDelay) {
    // Must be set before HideSegments runs, which would otherwise shrink this card with the rest.
    _claimedCard = &card.GetNode();
    // Last among its siblings, the card stays above its neighbours as it crosses them.
    _claimedCard->SetSiblingIndex(static_cast<int>(_claimedCard->Parent()->Children().size()) - 1);

    Motion claim = Together(HideSegments(), ScaleTo(card.ClaimButtonRect(), 0, ClaimButtonHideDuration, Ease::InBack),
                            MoveTo(*_claimedCard, {0, 0}, ClaimedCardMoveDuration, Ease::InOutQuad),
                            ScaleTo(*_claimedCard, ClaimedCardCenterScale, ClaimedCardMoveDuration, Ease::InOutQuad));
    // Waits for the slower of the card's flight and the last grant, and then holds: with a delay
    // of 0 it closes after 0.21 + 0.49 = 0.7 seconds, with a delay of 1 after 1.21.
    claim.Insert(ClaimedCardCenterHoldDuration + std::max(ClaimedCardMoveDuration, lastGrantAnimationDelay),
                 Callback([this] { Close(); }));
    PlaySequence(std::move(claim));
}

Motion DailyRewardScreen::HideSegments() const {
    Motion hide;
    float start = 0;
    for (auto segment = _segments.rbegin(); segment != _segments.rend(); ++segment) {
        Node& node = *segment->Rect;
        // After a claim the other pieces are already at 0, so the closing does not spend time on
        // them.
        if (!node.IsActive() || &node == _claimedCard || node.Scale().x <= 0)
            continue;
        hide.Insert(start, ShrinkAway(node));
        start += SegmentsInterval;
    }
    return hide;
}

Motion DailyRewardScreen::CreateCloseSequence() const {
    Motion close = HideSegments();
    if (_claimedCard)
        close.Insert(0, ShrinkAway(*_claimedCard));
    // The backdrop fades for as long as the pieces take to go, and for at least 0.35 seconds when
    // none is left to shrink.
    const float length = std::max(static_cast<float>(close.Duration()), SegmentHideDuration);
    return close.Insert(0, FadeTo(*_dimImage, 0, length, Ease::Linear));
}
