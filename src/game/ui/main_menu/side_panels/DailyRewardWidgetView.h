#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

/// The gift that opens the daily reward calendar.
class DailyRewardWidgetView : public Component {
public:
    explicit DailyRewardWidgetView(Node& node);

    Event<> OnOpenButtonPressed;
};
