/*
 * Checks where layouts put their children and how a panel follows the safe area. Placements take
 * effect in UpdateLayout or a frame, so one comes before each check.
 */
#include "engine/widgets/Layouts.h"
#include "engine/widgets/SafeAreaHandler.h"
#include "tests/engine/widgets/WidgetTest.h"

using LayoutTest = WidgetTest;

TEST_F(LayoutTest, ARowPlacesActiveChildrenWhateverTheirAnchors) {
    Node& row = canvas.Create<RowLayout>("Row", Centered({0, 0}, {400, 100}), 10, Anchor::Left).GetNode();
    Node& first = row.AddChild("First", Centered({7, 7}, {100, 40}));
    Node& second = row.AddChild("Second", {Anchor::TopRight, Anchor::TopRight, Anchor::BottomLeft, {0, 0}, {50, 20}});
    scene.UpdateLayout();
    // The row starts at -200. The first child takes 100 and the gap 10, so this one begins at -90.
    EXPECT_EQ(second.GlobalRect(), (Rect{{-90, -10}, {-40, 10}}));
    first.SetActive(false);
    scene.UpdateLayout();
    EXPECT_EQ(second.GlobalRect().min.x, -200);
}

TEST_F(LayoutTest, AGridCentresAShortLastRow) {
    auto& grid = canvas.Create<GridLayout>("Grid", {}, 2, Vec2{10, 20});
    for (int i = 0; i < 3; ++i)
        grid.GetNode().AddChild("Cell", Centered({0, 0}, {100, 50}));
    scene.UpdateLayout();
    // Cells of 100 by 50 with gaps of 10 and 20 have centres 110 and 70 apart, hence 55 and 35.
    EXPECT_EQ(grid.GetNode().Children()[1]->GlobalPosition(), Vec2(55, 35));
    EXPECT_EQ(grid.GetNode().Children()[2]->GlobalPosition(), Vec2(0, -35));
}

TEST_F(LayoutTest, APanelFollowsTheSafeAreaAndKeepsItsMargins) {
    Node& panel = canvas.Create<SafeAreaHandler>("Panel", Fill(10)).GetNode();
    scene.SetSafeArea({{0, 0}, {1, 0.5f}});
    Run(0.1f);
    // The area is the canvas's lower half, -667 to 0, less 10 each side.
    EXPECT_EQ(panel.GlobalRect(), (Rect{{-365, -657}, {365, -10}}));
}
