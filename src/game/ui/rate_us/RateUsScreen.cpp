/*
 * Asks for a star rating while the close button fills up, locked for its first three seconds. The
 * stars pop in turn until the player chooses; the first tap wins, as the star and close handlers
 * share one flag. A star tap lights and pops the stars up to it, then closes the screen after a
 * delay that grows with their number. Closing without a star reports 0 and does not mark the
 * rating as completed.
 */
#include "game/ui/rate_us/RateUsScreen.h"

#include "engine/scene/NodeMotions.h"
#include "engine/widgets/Image.h"
#include "game/core/Amounts.h"
#include "game/core/DateTimeService.h"
#include "game/core/SaveData.h"
#include "game/services/analytics/AnalyticsService.h"

namespace {

constexpr float CloseStartFill = 0.3f;
constexpr float CloseFillDuration = 3;
constexpr float StarInterval = 0.4f;
constexpr float StarPopScale = 1.15f;
constexpr float StarGrowDuration = 0.5f;
constexpr float StarShrinkDuration = 0.7f;
constexpr float PulseRest = 2.5f;
constexpr float ResultHold = 0.5f;

} // namespace

RateUsScreen::RateUsScreen(Node& node, const GameServices& services, ScreenType type)
    : ScreenBase(node, services, type) {
    BuildLayout();
    OnClick(*_closeButton, this, &RateUsScreen::OnCloseButtonClicked);
    // Indices start at 0 but results at 1, because 0 is what the close button reports.
    for (int i = 0; i < std::ssize(_rateUsStarButtons); ++i)
        OnClick(*_rateUsStarButtons[i].button, [this, i] { OnStarButtonClicked(i + 1); });
}

void RateUsScreen::Show(bool instant) {
    // Resets the flag and the close button before the base shows the screen, so that nothing
    // carries over from an earlier showing.
    Init();
    ScreenBase::Show(instant);
}

void RateUsScreen::OnEnable() {
    LightStars(0);
    StartPulse();
    FillCloseButton();
}

void RateUsScreen::OnDisable() {
    StopPulse();
    _closeFill.Kill();
}

void RateUsScreen::Init() {
    Credit(Save().rateUsShownTimes);
    _closeImage->SetFillAmount(CloseStartFill);
    _closeImage->SetAlpha(0.5f);
    _closeButton->SetInteractable(false);
    _isStarChosen = false;
}

void RateUsScreen::StartPulse() {
    const Motion pulse = Sequence(PopStars(static_cast<int>(_rateUsStarButtons.size())), Interval(PulseRest));
    _starButtonsMainSequence = GetNode().Play(RealTime, pulse.Loop(Motion::Forever));
}

void RateUsScreen::StopPulse() {
    _starButtonsMainSequence.Kill();
    // A pop cut short can leave a star enlarged, so all of them are set back to 1.
    for (const Star& star : _rateUsStarButtons)
        star.button->GetNode().SetScale(1);
}

void RateUsScreen::FillCloseButton() {
    // Maps progress onto 0.3 to 1, so at t = 0.5 the image is 0.65 full.
    const auto fill = [this](float t) { _closeImage->SetFillAmount(std::lerp(CloseStartFill, 1.0f, t)); };
    const auto unlock = [this] {
        _closeButton->SetInteractable(true);
        _closeImage->SetAlpha(1);
    };
    _closeFill = GetNode().Play(RealTime, Progress(CloseFillDuration, Ease::OutQuad, fill).OnComplete(unlock));
}

Motion RateUsScreen::PopStars(int count) const {
    Motion pops;
    for (int i = 0; i < count; ++i) {
        Node& star = _rateUsStarButtons[i].button->GetNode();
        // Stars start 0.4 s apart but take 1.2 s each, so their pops overlap: star 0 ends at 1.2
        // s, just as star 3 starts.
        pops.Insert(static_cast<float>(i) * StarInterval,
                    Sequence(ScaleTo(star, StarPopScale, StarGrowDuration), ScaleTo(star, 1, StarShrinkDuration)));
    }
    return pops;
}

void RateUsScreen::LightStars(int count) {
    for (int i = 0; i < std::ssize(_rateUsStarButtons); ++i)
        _rateUsStarButtons[i].image->SetPicture(i < count ? _starActiveSprite : _starInActiveSprite);
}

void RateUsScreen::OnCloseButtonClicked() {
    if (std::exchange(_isStarChosen, true))
        return;
    StopPulse();
    StoreRequestTime();
    HideScreenWithResult(0);
}

void RateUsScreen::OnStarButtonClicked(int stars) {
    // Sets the flag and tests its old value in one step, so a later tap on any star or on the
    // close button does nothing.
    if (std::exchange(_isStarChosen, true))
        return;
    StopPulse();
    LightStars(stars);
    // Played on a star, because the screen's fade-out kills the screen's own tweens.
    _starButtonsMainSequence = _rateUsStarButtons.front().button->GetNode().Play(RealTime, PopStars(stars));
    // Five stars wait 5 * 0.4 + 0.5 = 2.5 s. The last pop lasts from 1.6 s to 2.8 s, so it runs on
    // into the closing.
    _tasks.After(RealSeconds(static_cast<float>(stars) * StarInterval + ResultHold), [this, stars] {
        HideScreenWithResult(stars);
        // Set before StoreRequestTime, whose WriteSave then covers both the flag and the time.
        Save().isRateUsCompleted = true;
        StoreRequestTime();
    });
}

void RateUsScreen::StoreRequestTime() {
    Save().lastRateUsRequestTime = _services.dateTimeService.GetTimeStamp();
    WriteSave();
}

void RateUsScreen::HideScreenWithResult(int result) {
    _services.analyticsService.SendCustomAnalyticsEvent(fmt::format("star_{}", result));
    Close();
}
