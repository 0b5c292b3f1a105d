#pragma once

#include "engine/scene/NodeMotions.h"
#include "game/ui/kit/LoopingMotion.h"

/// The pulse of the frame around the chosen card or slot.
class CardsFrameAnimationComponent : public LoopingMotion {
public:
    explicit CardsFrameAnimationComponent(Node& node)
        : LoopingMotion(node, GameTime, ScaleTo(node, 1.2f, 0.7f, Ease::InOutQuad), Motion::LoopType::Yoyo) {}
};
