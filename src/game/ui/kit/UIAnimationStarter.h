#pragma once

#include "engine/graphics/ClipPlayer.h"

#include <optional>

/// Starts decorative clips anew whenever it is enabled.
class UIAnimationStarter : public Component {
public:
    /// In game seconds. A random wait keeps several starters out of step.
    struct Delay {
        float shortest = 0;
        float longest = 0;
    };

    UIAnimationStarter(Node& node, std::vector<ClipPlayer*> animations, std::optional<Delay> delay = {});

private:
    void OnEnable() override;
    Task PlayAnimationWithDelay();
    void PlayAnimations();

    std::vector<ClipPlayer*> _animations;
    std::optional<Delay> _delay;
};
