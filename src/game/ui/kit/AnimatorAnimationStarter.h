/*
 * Plays the same clip on a list of players each time the component is enabled, from the beginning
 * or from a random start.
 */
#pragma once

#include "engine/graphics/ClipPlayer.h"
#include "engine/scene/Runtime.h"

/// Starts the blinking of decorative lights, all in step, whenever it is enabled.
class AnimatorAnimationStarter : public Component {
public:
    AnimatorAnimationStarter(Node& node, std::vector<ClipPlayer*> animators, bool useRandomStartPosition)
        : Component(node), _animators(std::move(animators)), _useRandomStartPosition(useRandomStartPosition) {}

private:
    void OnEnable() override {
        // Drawn once, before the loop: a value for each player would put the lights out of step.
        const float start = _useRandomStartPosition ? GetRuntime().random.Value() : 0;
        for (ClipPlayer* animator : _animators)
            animator->Play("LightsAnim", start);
    }

    std::vector<ClipPlayer*> _animators;
    bool _useRandomStartPosition;
};
