/*
 * Runs a five-second countdown that fills the dial, then swaps the waiting group for the finished
 * one. It plays in real time, so it goes on while the game stands still. Both buttons share one
 * handler, which reports `_wasWatched` as it is at the click.
 */
#include "game/ui/ads/StandInAd.h"

#include "engine/scene/NodeMotions.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

StandInAd::StandInAd(Node& node, std::function<void(bool)> onClosed) : Component(node) {
    BuildLayout();
    for (Button* button : {_closeButton, _collectButton})
        _whileAlive += button->Clicked.Subscribe([this, onClosed] { onClosed(_wasWatched); });

    ShowProgress(0);
    const Motion countdown = Progress(Duration, Ease::Linear, [this](float share) { ShowProgress(share); });
    node.Play(RealTime, countdown.OnComplete([this] { OnCountdownEnded(); }));
}

void StandInAd::ShowProgress(float share) {
    _dial->SetFillAmount(share);
    // Rounded up: at a share of 0.5 the 2.5 seconds left read 3, and 0 appears only at the end.
    _secondsLabel->SetText(std::to_string(static_cast<int>(std::ceil(Duration * (1 - share)))));
}

void StandInAd::OnCountdownEnded() {
    _wasWatched = true;
    _waiting->SetActive(false);
    _finished->SetActive(true);
    _finished->SetScale(0.7f);
    _finished->Play(RealTime, ScaleTo(*_finished, 1, 0.3f, Ease::OutBack));
}
