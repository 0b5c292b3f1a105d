/*
 * Swaps the widget between two containers, the offer and the countdown, and remembers the last
 * number of seconds shown. A press on the offer ends the bounce before listeners are told, so they
 * find it at rest.
 */
#include "game/ui/main_menu/speed_boost/SpeedBoosterWidgetView.h"

#include "engine/widgets/Label.h"
#include "game/signals/RefreshSignals.h"
#include "game/ui/kit/AttentionBounce.h"
#include "game/ui/kit/Texts.h"

SpeedBoosterWidgetView::SpeedBoosterWidgetView(Node& node, const GameServices& services) : View(node, services) {
    BuildLayout();
    OnClick(*_activateButton, [this] {
        StopBounce();
        OnActivateButtonPressed();
    });
}

void SpeedBoosterWidgetView::UpdateActiveStatus(bool isActive) {
    SetActive(isActive);
    _activeContainer->SetActive(isActive);
    _inActiveContainer->SetActive(!isActive);
}

// Unlike `UpdateActiveStatus(false)`, which turns the offer on inside a widget that it hides, this
// leaves the widget itself visible.
void SpeedBoosterWidgetView::SetInActiveState() {
    SetActive(true);
    _activeContainer->SetActive(false);
    _inActiveContainer->SetActive(true);
}

void SpeedBoosterWidgetView::UpdateEstimateTime(int estimateTime) {
    _estimateTime = estimateTime;
    _counterLabel->SetText(MinutesAndSeconds(_services.localization, estimateTime));
}

void SpeedBoosterWidgetView::ShowBounceAnimation() {
    constexpr float Delay = 2.5f;
    _inActiveContainer->Play(GameTime, AttentionBounce(*_inActiveContainer).Delayed(Delay));
}

void SpeedBoosterWidgetView::OnEnable() {
    // The counter's text is localized, so a change of language rewrites it from the stored
    // seconds.
    Listen<LocalizationChangedSignal>([this] { UpdateEstimateTime(_estimateTime); });
}

void SpeedBoosterWidgetView::StopBounce() {
    _inActiveContainer->KillTweens();
    // A killed bounce stops at whatever scale it had reached.
    _inActiveContainer->SetScale(1);
}
