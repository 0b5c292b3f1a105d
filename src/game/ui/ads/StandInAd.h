#pragma once

#include "engine/scene/Component.h"

#include <functional>

class Button;
class Image;
class Label;

/// The full-screen card that takes the place of a video ad. It counts as watched once its countdown is over.
class StandInAd : public Component {
public:
    static constexpr float Duration = 5;

    /// `onClosed` is told whether the card was watched to its end.
    StandInAd(Node& node, std::function<void(bool)> onClosed);

private:
    void BuildLayout();
    void ShowProgress(float share);
    void OnCountdownEnded();

    bool _wasWatched = false;
    Image* _dial = nullptr;
    Label* _secondsLabel = nullptr;
    Node* _waiting = nullptr;
    Node* _finished = nullptr;
    Button* _closeButton = nullptr;
    Button* _collectButton = nullptr;
};
