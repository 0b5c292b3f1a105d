/*
 * Finds an event's token by a linear search that returns the first entry of the type, so a later
 * duplicate is never reached.
 */
#include "game/content/AnalyticsDataSO.h"

#include "engine/base/RecordVisitor.h"

void AnalyticsData::Fields(RecordVisitor& field) {
    field("eventType", eventType);
    field("eventKey", eventKey);
}

void AnalyticsDataSO::Fields(RecordVisitor& field) {
    field("data", data);
}

std::string AnalyticsDataSO::GetEventKey(AnalyticsEventType type) const {
    const auto event = std::ranges::find(data, type, &AnalyticsData::eventType);
    return event == data.end() ? std::string() : event->eventKey;
}
