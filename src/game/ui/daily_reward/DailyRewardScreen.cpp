/*
 * Takes the calendar from showing to closing. Show puts the pieces back, reads the streak from the
 * service and gives each card its state; a due reward hides the close button and blocks the
 * tutorial. A claim goes to the service, whose callback releases the tutorial, while the claim
 * animation closes the screen by itself. The two flags tell Hide which of these steps are already
 * done.
 */
#include "game/ui/daily_reward/DailyRewardScreen.h"

#include "game/guidance/tutorial/TutorialService.h"
#include "game/services/daily_reward/DailyRewardService.h"
#include "game/ui/daily_reward/DailyRewardDayView.h"
#include "game/ui/daily_reward/DailyRewardHeaderView.h"

DailyRewardScreen::DailyRewardScreen(Node& node, const GameServices& services, ScreenType type)
    : ScreenBase(node, services, type) {
    BuildLayout();
    // Needs the finished layout, and must come before an animation moves or scales the pieces.
    RecordSegments();
    OnClick(*_closeButton, this, &DailyRewardScreen::OnCloseButtonClicked);
    for (DailyRewardDayView* card : _dayViews)
        _whileAlive += card->OnClaimButtonPressed.Subscribe(this, &DailyRewardScreen::OnClaimButtonPressed);
    _whileAlive += _everyDayView->OnClaimButtonPressed.Subscribe(this, &DailyRewardScreen::OnClaimButtonPressed);
}

void DailyRewardScreen::Show(bool instant) {
    // An earlier closing leaves pieces at scale 0 and a claimed card at the centre, so they go
    // back first. Init comes before the animation, which skips inactive pieces, such as the close
    // button on a day with a reward.
    RestoreSegmentsLayout();
    Init();
    SetActive(true);
    PlayShowAnimation(instant);
    _headerView->Play();
}

void DailyRewardScreen::ShowOverStandingDim(float standingDim) {
    // An opaque backdrop lets through less of the menu than a dim of the same opacity.
    _dimImage->SetOpacity(std::max(_dimImage->Opacity(), standingDim));
}

void DailyRewardScreen::Hide(bool instant, std::function<void()> onComplete) {
    // Closed from outside, with no grant on its way that would release the tutorial.
    if (!_isClaimed)
        _services.tutorialService.SetBlockTutorialStatus(false);

    GetNode().SetTakesTouches(false);
    // After a tap on the close button the pieces are already gone, so only the finish is left.
    if (instant || _isCloseAnimationPlayed || !GetNode().IsActiveInScene())
        FinishHide(onComplete);
    else
        PlaySequence(CreateCloseSequence().OnComplete([this, onComplete] { FinishHide(onComplete); }));
}

void DailyRewardScreen::Init() {
    _claimedCard = nullptr;
    _isClaimed = false;
    _isCloseAnimationPlayed = false;

    using enum DailyRewardDayState;
    const DailyRewardService& calendar = _services.dailyRewardService;
    const bool isDue = calendar.CanClaim();
    const int streak = calendar.ClaimedDaysInRow();
    for (int day = 0; day < std::ssize(_dayViews); ++day) {
        _dayViews[day]->SetDayNumber(day + 1);
        _dayViews[day]->SetReward(calendar.GetRewardForDay(day));
        // With a streak of 2 and a reward due, cards 0 and 1 are claimed, card 2 is claimable and
        // the others are locked. With none due, card 2 is locked too.
        _dayViews[day]->SetState(day < streak ? Claimed : day == streak && isDue ? Claimable : Locked);
    }
    const int listedDays = calendar.DayRewardsCount();
    _everyDayView->SetReward(calendar.GetRewardForDay(listedDays));
    // With 7 listed days, a streak of 7 makes this card claimable when a reward is due and locked
    // when not. From 8 on it is claimed between rewards and claimable again with each new one.
    _everyDayView->SetState(streak >= listedDays && isDue ? Claimable : streak > listedDays ? Claimed : Locked);

    _closeButton->SetInteractable(true);
    _closeButton->SetActive(!isDue);
    if (isDue)
        _services.tutorialService.SetBlockTutorialStatus(true);
}

void DailyRewardScreen::OnClaimButtonPressed(DailyRewardDayView& claimedDayView) {
    // The flag belongs to the screen and not to a card, so a second tap is dropped whichever card
    // it lands on.
    if (std::exchange(_isClaimed, true))
        return;
    _closeButton->SetInteractable(false);
    PlaySound(SoundType::UiClick);

    const auto onRewardGiven = [this] { OnRewardGiven(); };
    float lastGrantAnimationDelay = 0;
    if (_services.dailyRewardService.TryClaim(ClaimedCardMoveDuration, onRewardGiven, lastGrantAnimationDelay)) {
        PlayClaimAnimation(claimedDayView, lastGrantAnimationDelay);
    } else {
        // With _isClaimed already set, Hide will not release the tutorial, so a failed claim has
        // to do it here.
        OnRewardGiven();
        Close();
    }
}

void DailyRewardScreen::OnRewardGiven() {
    _services.tutorialService.SetBlockTutorialStatus(false);
    _services.tutorialService.CheckTutorial(0);
}

void DailyRewardScreen::OnCloseButtonClicked() {
    if (_isClaimed || _isCloseAnimationPlayed)
        return;
    _closeButton->SetInteractable(false);
    PlaySound(SoundType::UiClick);
    PlaySequence(CreateCloseSequence().OnComplete([this] {
        // Set before Close, so that the Hide that follows does not play the closing a second time.
        _isCloseAnimationPlayed = true;
        Close();
    }));
}
