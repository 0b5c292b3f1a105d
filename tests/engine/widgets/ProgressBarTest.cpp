/*
 * Checks a bar's fill, its delayed trail, and hiding and showing.
 */
#include "engine/widgets/ProgressBar.h"

#include "tests/engine/widgets/WidgetTest.h"

using ProgressBarTest = WidgetTest;

TEST_F(ProgressBarTest, TheTrailFollowsALossLateAndShowCallsOffAHide) {
    auto& bar = canvas.Create<ProgressBar>("Bar", {}, ProgressBarStyle{});
    // The value 30 in the range 20 to 60 gives 10 / 40 = 0.25.
    bar.UpdateBar(30, 20, 60);
    Run(0.2f);
    EXPECT_EQ(bar.ShownFill(), 0.25f);
    EXPECT_EQ(bar.ShownTrail(), 1);
    Run(0.5f);
    EXPECT_EQ(bar.ShownTrail(), 0.25f);
    // An empty range counts as a fill of 0.
    bar.UpdateBar(0, 0, 0);
    EXPECT_EQ(bar.FillAmount(), 0);

    bar.Hide(0.2f);
    bar.Show();
    // Longer than the hide takes, so one still pending would show.
    Run(0.5f);
    EXPECT_TRUE(bar.IsActive());
    bar.Hide(0.2f);
    Run(0.5f);
    EXPECT_FALSE(bar.IsActive());
}
