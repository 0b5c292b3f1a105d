#pragma once

#include "game/content/AnalyticsEventType.h"

#include <string>
#include <vector>

class RecordVisitor;

struct AnalyticsData {
    AnalyticsEventType eventType = AnalyticsEventType::None;
    std::string eventKey;

    void Fields(RecordVisitor& field);
};

/// The tokens by which the attribution service knows the events.
struct AnalyticsDataSO {
    std::vector<AnalyticsData> data;

    void Fields(RecordVisitor& field);

    /// Empty for a type that has no token.
    std::string GetEventKey(AnalyticsEventType type) const;
};
