#pragma once

#include "engine/scene/Node.h"

/// What a slide shows of a timeline out of reach: a turning void, or on the last slide a swinging sign.
class TimeLineScreenSlideClosedContainer : public Component {
public:
    TimeLineScreenSlideClosedContainer(Node& node, bool isLast);
};
