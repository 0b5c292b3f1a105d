/*
 * Sends touches, wheel turns and typing through the router and checks which widget answers. Clicks
 * and other events are noted in one list, whose order matters. Several tests change or destroy
 * widgets in the middle of a touch, since a press or drag must survive or end cleanly there.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TouchBlocker.h"
#include "tests/engine/widgets/WidgetTest.h"

using testing::ElementsAre;

class TouchTest : public WidgetTest {
protected:
    Button& AddButton(Node& parent, const std::string& name, Vec2 position = {0, 0}, Vec2 size = {200, 100}) {
        auto& button = parent.Create<Button>(name, Centered(position, size));
        // The name is captured by copy, as the caller's string may be gone when the click comes.
        // The subscription is detached because no handle to it is kept.
        button.Clicked.Subscribe([this, name] { heard.push_back(name); }).Detach();
        return button;
    }

    ScrollView& AddList() {
        auto& list = canvas.Create<ScrollView>("List", Centered({0, 0}, {400, 400}), ScrollAxis::Vertical);
        // Content of 2000 in a view of 400 leaves 1600 to scroll. Its top is aligned with the
        // view's, so a child at y 800 lies at the canvas centre, where DragUp touches.
        list.Content().SetSize({0, 2000});
        return list;
    }

    // Moves in ten equal steps with a frame after each, so the list sees a steady speed. The
    // release follows with no pause that could let the speed die away.
    void DragUp(float distance) {
        router.TouchDown(0, {0, 0});
        for (int frame = 1; frame <= 10; ++frame) {
            router.TouchMove(0, {0, distance * frame / 10});
            scene.Step(1.0 / 60);
        }
        router.TouchUp(0, {0, distance});
    }

    std::vector<std::string> heard;
};

TEST_F(TouchTest, WhatLiesBeyondTheCanvasCannotBeTouched) {
    AddButton(canvas, "HalfOut", {375, 0});
    // The button reaches from 275 to 475, so this point is on it but past the canvas edge at 375.
    // The edge itself still counts.
    Tap({400, 0});
    EXPECT_THAT(heard, ElementsAre());
    Tap({375, 0});
    EXPECT_THAT(heard, ElementsAre("HalfOut"));
}

TEST_F(TouchTest, AButtonGivesWayAndClicksOnlyWhenReleasedInside) {
    Button& button = AddButton(canvas, "A");
    router.TouchDown(0, {0, 0});
    Run(0.2f);
    EXPECT_LT(button.Face().Scale().x, 1);
    // The press shrinks the face and leaves the node at its full scale.
    EXPECT_EQ(button.GetNode().Scale().x, 1);
    router.TouchUp(0, {300, 0});
    Run(0.3f);
    EXPECT_EQ(button.Face().Scale().x, 1);
    EXPECT_TRUE(heard.empty());

    AddButton(canvas, "B", {0, 300});
    router.TouchDown(0, {0, 0});
    // Two fingers on one button make a single click, and do not hold up the third finger on
    // another.
    router.TouchDown(1, {0, 0});
    router.TouchDown(2, {0, 300});
    router.TouchUp(2, {0, 300});
    router.TouchUp(1, {0, 0});
    router.TouchUp(0, {0, 0});
    EXPECT_THAT(heard, ElementsAre("B", "A"));
}

TEST_F(TouchTest, AnInterruptedPressDoesNotClick) {
    // In the third case the button is active again by the time the finger lifts, but the press
    // must still be lost.
    const std::function<void(Button&)> interruptions[] = {
        [](Button& button) { button.SetInteractable(false); },
        [](Button& button) { button.SetEnabled(false); },
        [](Button& button) { button.SetActive(false), button.SetActive(true); },
        [](Button& button) { button.GetNode().Destroy(); },
        [&](Button&) { canvas.Create<TouchBlocker>("Blocker", Fill()); },
        [&](Button&) { router.CancelAllTouches(); },
    };
    for (const auto& interrupt : interruptions) {
        // Removes the last round's button and the blocker, which would otherwise swallow the next
        // press.
        scene.Clear();
        Button& button = AddButton(canvas, "A");
        router.TouchDown(0, {0, 0});
        interrupt(button);
        Run(0.1f);
        router.TouchUp(0, {0, 0});
        // The index is right because interrupt is a reference into the array; a copy would have an
        // unrelated address.
        EXPECT_TRUE(heard.empty()) << &interrupt - interruptions;
    }
}

TEST_F(TouchTest, TouchesGoToWhatIsDrawnLast) {
    Button& back = AddButton(canvas, "Back");
    Node& group = canvas.AddChild("Group", Centered({0, 0}, {50, 50}));
    Button& front = AddButton(group, "Front");
    front.SetEnabled(false);
    // The point is outside the group's 50 units but on the button, which overflows it. A disabled
    // button still takes the touch instead of letting it through to the one behind.
    EXPECT_EQ(router.HitTest({60, 0}), &front);
    group.SetClipsChildren(true);
    EXPECT_EQ(router.HitTest({60, 0}), &back);
    group.SetScale(0);
    EXPECT_EQ(router.HitTest({0, 0}), &back);
    group.SetScale(1);
    group.SetTakesTouches(false);
    EXPECT_EQ(router.HitTest({0, 0}), &back);
    group.SetTakesTouches(true);
    back.GetNode().SetSortingOrder(1);
    EXPECT_EQ(router.HitTest({0, 0}), &back);
}

TEST_F(TouchTest, ASmallButtonGrowsOverSurfacesButNotOverOtherButtons) {
    AddButton(canvas, "Covered", {0, 70});
    auto& blocker = canvas.Create<TouchBlocker>("Blocker", Fill());
    Button& left = AddButton(canvas, "Left", {-40, 0}, {30, 30});
    Button& right = AddButton(canvas, "Right", {0, 0}, {30, 30});
    // The button's own edge is at 15, and its touch area ends somewhere between 38 and 42. The
    // covered button also spans this point, but lies under the blocker and so does not limit the
    // growth.
    EXPECT_EQ(router.HitTest({0, 38}), &right);
    EXPECT_EQ(router.HitTest({0, 42}), &blocker);
    // The right button is drawn later and its grown area reaches here, yet the left button's own
    // box goes first.
    EXPECT_EQ(router.HitTest({-30, 0}), &left);
}

TEST_F(TouchTest, AHandlerMayDestroyEverything) {
    // Without travel the click destroys everything, and with 100 the start of the drag does. In
    // the second case the remaining moves and the release arrive after the list is gone.
    for (const float travel : {0.0f, 100.0f}) {
        ScrollView& list = AddList();
        const auto destroyAll = [&] { canvas.DestroyChildren(); };
        list.DragBegan.Subscribe(destroyAll).Detach();
        AddButton(list.Content(), "A", {0, 800}).Clicked.Subscribe(destroyAll).Detach();
        DragUp(travel);
        Run(0.1f);
        EXPECT_TRUE(canvas.Children().empty());
    }
}

TEST_F(TouchTest, ADragCancelsThePressThenGlidesAndSpringsBack) {
    ScrollView& list = AddList();
    const Node& content = list.Content();
    AddButton(list.Content(), "A", {0, 800});
    list.DragEnded.Subscribe([&] { heard.push_back("ended"); }).Detach();

    // Ten units are too few for a drag, so this still clicks. The next one drags past the top,
    // where the content follows less than the finger.
    DragUp(10);
    DragUp(-150);
    EXPECT_THAT(heard, ElementsAre("A", "ended"));
    EXPECT_THAT(content.Position().y, testing::AllOf(testing::Lt(0), testing::Gt(-150)));
    Run(1);
    EXPECT_EQ(content.Position().y, 0);

    DragUp(150);
    EXPECT_FLOAT_EQ(content.Position().y, 150);
    Run(3);
    EXPECT_GT(content.Position().y, 300);
    // The wheel stops at the end of the content, 2000 - 400 = 1600.
    router.Wheel({0, 0}, -100);
    EXPECT_EQ(content.Position().y, 1600);
}

TEST_F(TouchTest, AListenerCanTakeOverTheContentAfterADrag) {
    ScrollView& list = AddList();
    list.DragEnded.Subscribe(&list, &ScrollView::StopMovement).Detach();
    DragUp(150);
    Run(1);
    EXPECT_FLOAT_EQ(list.Content().Position().y, 150);
}

TEST_F(TouchTest, AFieldTakesTypingBetweenATapAndATouchElsewhere) {
    auto& field = canvas.Create<InputField>("Field", Centered({0, 0}, {200, 80}), TextStyle{});
    field.Changed.Subscribe([&](std::string text) { heard.push_back(text); }).Detach();
    field.EditEnded.Subscribe([&](std::string text) { heard.push_back("end " + text); }).Detach();
    // Setting the text from code raises no Changed, so "1" is not in the list below.
    field.SetText("1");
    router.TypeText("unheard");
    Tap({0, 0});
    // The first typing after the tap replaces the old text: "2" is heard, not "12".
    router.TypeText("2");
    router.TypeText("я");
    router.TypeText(std::string(50, 'W'));
    // The long text before this was refused without a Changed. Backspace removes the whole letter,
    // which is two bytes in UTF-8.
    router.PressKey(EditKey::Backspace);
    Tap({0, 300});
    EXPECT_FALSE(router.IsEditingText());
    EXPECT_THAT(heard, ElementsAre("2", "2я", "2", "end 2"));
}
