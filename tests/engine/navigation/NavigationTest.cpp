/*
 * Sends a walker around a rock that blocks graph 1 but not graph 0. The requester hands the path
 * to a callback, which passes it to the follower, and Run lets the scene's time go by.
 */
#include "engine/navigation/PathFollower.h"
#include "engine/navigation/PathRequester.h"
#include "tests/engine/scene/SceneTest.h"

class Navigation : public SceneTest {
protected:
    Navigation() {
        // Covers x from 1 to 3 and y from -2 to 1, so the way over the top is the shorter one.
        scene.World().Create<PathObstacle>("Rock", Centered({2, -0.5f}, {2, 3}), pathFinder, 1);
        pathFinder.Scan();
        follower.SetMaxSpeed(2);
    }

    PathFinder pathFinder;
    Node& walker = scene.World().AddChild("Walker");
    PathRequester& requester = walker.Add<PathRequester>(pathFinder);
    PathFollower& follower = walker.Add<PathFollower>();
};

TEST_F(Navigation, AnObstacleBendsOnlyThePathsOfItsGraph) {
    EXPECT_EQ(pathFinder.Graph(0).FindPath({0, 0}, {4, 0}).size(), 1u);
    // Starts inside the rock and still gets a straight way out.
    EXPECT_EQ(pathFinder.Graph(1).FindPath({2, 0}, {4, 0}).size(), 1u);

    requester.SetGraph(1);
    requester.Request({0, 0}, {4, 0}, [&](Path path) { follower.Follow(path); });
    Run(1.2);
    EXPECT_NEAR(walker.Position().y, 1.02f, 1e-3) << "takes the shorter way, over the top";
    // The way is about 4.9 long, and 2.5 seconds at speed 2 cover 5.
    Run(1.3);
    EXPECT_EQ(walker.Position(), Vec2(4, 0));
}

TEST_F(Navigation, ACancelledRequestIsNeverAnswered) {
    requester.Request({0, 0}, {4, 0}, [](Path) { FAIL(); });
    EXPECT_FALSE(requester.IsIdle());
    requester.Cancel();
    Run(1);
}
