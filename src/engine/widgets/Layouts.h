#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Placement.h"

/// Places its node's active children in cells, in their order and at their own sizes. It sets nothing but their
/// positions, and only when the children or the node's size change.
class GridLayout : public Component {
public:
    /// Fills rows from the top left. A column is as wide as its widest child and a row as tall as its tallest.
    /// `alignment` is the point of the node's rectangle that the rows keep to, a short last row included.
    GridLayout(Node& node, int columns, Vec2 spacing, Vec2 alignment = Anchor::Center);

private:
    void OnLayout() override;

    int _columns;
    Vec2 _spacing;
    Vec2 _alignment;
};

/// From left to right.
class RowLayout : public GridLayout {
public:
    RowLayout(Node& node, float spacing, Vec2 alignment = Anchor::Center);
};

/// From top to bottom.
class ColumnLayout : public GridLayout {
public:
    ColumnLayout(Node& node, float spacing, Vec2 alignment = Anchor::Center);
};
