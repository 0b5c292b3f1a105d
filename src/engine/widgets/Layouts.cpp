/*
 * Places a node's active children in two passes: the first finds the width of each column and the
 * height of each row, the second walks the cells from the top left and moves the children. A row
 * is a grid whose column count is out of reach, and a column is a grid of one.
 */
#include "engine/widgets/Layouts.h"

#include "engine/scene/Node.h"

#include <limits>
#include <numeric>
#include <span>

namespace {

float TotalLength(std::span<const float> lengths, float spacing) {
    // Three lengths of 10 with a spacing of 2 make 34. The check for empty also keeps size() - 1
    // from wrapping round.
    return lengths.empty() ? 0 : std::reduce(lengths.begin(), lengths.end()) + spacing * (lengths.size() - 1);
}

/// The corner is in the parent's space, whatever the child's anchors and pivot are.
void MoveBottomLeftTo(Node& child, Vec2 corner) {
    // The present corner already contains the effect of anchors and pivot, so moving by the
    // difference works for any of them.
    const Vec2 now = child.LocalTransform().origin + child.LocalRect().min;
    child.SetPosition(child.Position() + corner - now);
}

} // namespace

GridLayout::GridLayout(Node& node, int columns, Vec2 spacing, Vec2 alignment)
    : Component(node), _columns(std::max(columns, 1)), _spacing(spacing), _alignment(alignment) {
    SetLaysOut();
}

void GridLayout::OnLayout() {
    Node& node = GetNode();
    std::vector<Node*> children;
    std::ranges::copy_if(node.Children(), std::back_inserter(children), &Node::IsActive);

    const std::size_t columns = _columns;
    // Bounded by the children, because a row asks for the largest int as its column count.
    std::vector<float> widths(std::min(columns, children.size()));
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    std::vector<float> heights((children.size() + columns - 1) / columns);
    for (std::size_t i = 0; i < children.size(); ++i) {
        widths[i % columns] = std::max(widths[i % columns], children[i]->Size().x);
        heights[i / columns] = std::max(heights[i / columns], children[i]->Size().y);
    }
    const Vec2 content{TotalLength(widths, _spacing.x), TotalLength(heights, _spacing.y)};

    const Vec2 aligned = node.LocalRect().At(_alignment);
    // Starts one spacing above the content's top, because the first row also steps down by a
    // spacing and its own height.
    Vec2 cell{0, aligned.y + content.y * (1 - _alignment.y) + _spacing.y};
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vec2 cellSize{widths[i % columns], heights[i / columns]};
        if (i % columns == 0) {
            // A short last row is measured by the columns it uses, so it is aligned by its own
            // length.
            const auto row = std::span(widths).first(std::min(columns, children.size() - i));
            cell = {aligned.x - TotalLength(row, _spacing.x) * _alignment.x, cell.y - _spacing.y - cellSize.y};
        }
        MoveBottomLeftTo(*children[i], cell + (cellSize - children[i]->Size()) * _alignment);
        cell.x += cellSize.x + _spacing.x;
    }
}

RowLayout::RowLayout(Node& node, float spacing, Vec2 alignment)
    : GridLayout(node, std::numeric_limits<int>::max(), {spacing, 0}, alignment) {}

ColumnLayout::ColumnLayout(Node& node, float spacing, Vec2 alignment) : GridLayout(node, 1, {0, spacing}, alignment) {}
