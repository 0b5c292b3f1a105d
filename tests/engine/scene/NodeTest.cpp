/*
 * Checks the order of a component's life events and the geometry of nodes. Probe writes each event
 * into the fixture's list, and the tests compare the whole list, so a missing, repeated or
 * misplaced call fails.
 */
#include "tests/engine/scene/SceneTest.h"

using testing::ElementsAre;

namespace {

class Probe : public Component {
public:
    Probe(Node& node, std::vector<std::string>& notes, Event<>& poked) : Component(node), _notes(notes), _poked(poked) {
        SetUpdating(true);
    }

private:
    void OnAwake() override { _notes.push_back("awake"); }
    void OnEnable() override {
        _notes.push_back("enable");
        // The subscription lasts while the component is enabled. The handler still uses this after
        // Destroy, so the probe's memory must outlast the call.
        _whileEnabled += _poked.Subscribe([this] {
            GetNode().Parent()->Destroy();
            _notes.push_back("poked");
        });
    }
    void OnStart() override { _notes.push_back("start"); }
    void OnUpdate() override { _notes.push_back("update"); }
    void OnDisable() override { _notes.push_back("disable"); }
    void OnDestroy() override { _notes.push_back("destroy"); }

    std::vector<std::string>& _notes;
    Event<>& _poked;
};

class Nodes : public SceneTest {
protected:
    Event<> poked;
};

} // namespace

// Nothing is noted while the parent is inactive, not even awake. A second activation brings enable
// and update but no second awake or start, and the poke while disabled goes unheard.
TEST_F(Nodes, AComponentFollowsItsAncestors) {
    Node& parent = scene.World().AddInactiveChild("Parent");
    parent.Create<Probe>("Child", {}, notes, poked);
    Run(1);
    parent.SetActive(true);
    Run(1.0 / 60);
    parent.SetActive(false);
    poked();
    Run(1);
    parent.SetActive(true);
    Run(1.0 / 60);
    parent.Destroy();
    EXPECT_THAT(notes,
                ElementsAre("awake", "enable", "start", "update", "disable", "enable", "update", "disable", "destroy"));
}

TEST_F(Nodes, AHandlerMayDestroyItsOwnNode) {
    Node& parent = scene.World().AddChild("Parent");
    const Weak<Probe> probe = parent.Create<Probe>("Child", {}, notes, poked);
    poked();
    EXPECT_FALSE(probe);
    EXPECT_TRUE(scene.World().Children().empty());
    Run(1);
    poked();
    EXPECT_THAT(notes, ElementsAre("awake", "enable", "disable", "destroy", "poked"));
}

TEST_F(Nodes, AnchoredRectanglesFollowTheCanvas) {
    Node& bar = scene.Canvas().AddChild("Bar", BottomBand(100, 20, 25));
    Node& corner = bar.AddChild("Corner", At(Anchor::TopRight, {-10, -10}, {20, 20}));
    scene.Canvas().SetSize({750, 1000});
    // The canvas bottom is at -500, so the bar spans -480 to -380, and its corner (350, -380) less
    // 10 each way gives (340, -390).
    EXPECT_EQ(bar.GlobalRect(), (Rect{{-350, -480}, {350, -380}}));
    EXPECT_EQ(corner.GlobalPosition(), Vec2(340, -390));
    bar.SetScale(2);
    corner.SetGlobalPosition({8, 16});
    EXPECT_EQ(corner.GlobalPosition(), Vec2(8, 16));
}
