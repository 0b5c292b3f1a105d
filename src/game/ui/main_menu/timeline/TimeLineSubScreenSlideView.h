#pragma once

#include "engine/assets/Picture.h"
#include "engine/scene/Node.h"

/// One timeline in the row of slides. It moves on game time.
class TimeLineSubScreenSlideView : public Component {
public:
    /// Where a slide stands, in slide widths from the middle.
    enum class Place { Left = -1, Center = 0, Right = 1 };

    TimeLineSubScreenSlideView(Node& node, const Picture& picture, bool isLast);

    /// Jumps to a place; only the slide in the centre is active.
    void Init(bool isOpened, Place place);
    void Show();
    void Hide(Place side);

private:
    float XOf(Place place) const;

    Node& _openedContainer;
    Node& _closedContainer;
};
