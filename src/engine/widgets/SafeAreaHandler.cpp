/*
 * Copies the scene's safe area into the node's anchors when enabled and on updates, placing the
 * node again only if the area has changed.
 */
#include "engine/widgets/SafeAreaHandler.h"

#include "engine/scene/Scene.h"

SafeAreaHandler::SafeAreaHandler(Node& node) : Component(node) {
    SetUpdating(true);
}

void SafeAreaHandler::ApplySafeArea() {
    const Rect& safeArea = GetScene().SafeArea();
    if (std::exchange(_lastSafeArea, safeArea) == safeArea)
        return;
    Placement placement = GetNode().GetPlacement();
    placement.anchorMin = safeArea.min;
    placement.anchorMax = safeArea.max;
    GetNode().Place(placement);
}
