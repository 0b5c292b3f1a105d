/*
 * Checks when a label reports that it fits its control and its box, and how its letters are made
 * anew when the window changes size. The fit tests build small trees of buttons, images and labels
 * and ask the label directly. The resize tests draw the scene through a DrawList with a worker,
 * counting bitmaps or measuring the thread's processor time.
 */
#include "engine/widgets/Label.h"

#include "engine/base/Workers.h"
#include "engine/graphics/DrawList.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "tests/engine/ProcessorClock.h"
#include "tests/engine/widgets/WidgetTest.h"

namespace {

/// Accented Latin letters, and the Greek and Cyrillic alphabets, each once, in UTF-8.
std::vector<std::string> ManyLetters() {
    std::vector<std::string> letters;
    // These codes lie below 0x800 and so take two bytes: 0x391 becomes CE 91. The multiplication
    // and division signs, 0xD7 and 0xF7, sit among the Latin letters and are left out.
    for (const auto& [first, last] : {std::pair{0xC0, 0x24F}, {0x391, 0x3A9}, {0x3B1, 0x3C9}, {0x400, 0x45F}})
        for (int code = first; code <= last; ++code)
            if (code != 0xD7 && code != 0xF7)
                letters.push_back({static_cast<char>(0xC0 | code >> 6), static_cast<char>(0x80 | (code & 0x3F))});
    // From 0x800 on a letter takes three bytes: 0x1E00 becomes E1 B8 80.
    for (int code = 0x1E00; code <= 0x1EFF; ++code)
        letters.push_back({static_cast<char>(0xE0 | code >> 12), static_cast<char>(0x80 | (code >> 6 & 0x3F)),
                           static_cast<char>(0x80 | (code & 0x3F))});
    return letters;
}

// The placement is relative to the button's face, or to the canvas when onButton is false. The
// last field is what Fits should answer; the text itself fits its box in each case.
struct Case {
    const char* what;
    Placement labelPlacement;
    bool onButton;
    bool fits;
};

// Its name, where a test's listing would show its bytes.
void PrintTo(const Case& box, std::ostream* out) {
    *out << box.what;
}

class LabelFit : public WidgetTest, public testing::WithParamInterface<Case> {};

TEST_P(LabelFit, TellsWhetherItStaysInsideItsControl) {
    canvas.SetSize({750, 750});
    auto& button = canvas.Create<Button>("Button", Centered({0, 0}, {108, 108}));
    Node& parent = GetParam().onButton ? button.Face() : canvas;
    const auto& label = parent.Create<Label>("Label", GetParam().labelPlacement, "Gifts", TextStyle{.size = 26});
    EXPECT_EQ(label.Fits(), GetParam().fits);
    EXPECT_TRUE(label.TextFits());
}

// The button is 108 wide, and a label of just that width still fits. Margins of -4 make it 116.
// The label below spans -75 to -45 and crosses the button's lower edge at -54. On the bare canvas
// 300 units are no fault, as there is no control to leave.
INSTANTIATE_TEST_SUITE_P(Boxes, LabelFit,
                         testing::Values(Case{"WithinTheButton", Fill(4), true, true},
                                         Case{"AsWideAsTheButton", Fill(), true, true},
                                         Case{"WiderThanTheButton", Fill(-4, 0, -4, 0), true, false},
                                         Case{"BelowTheButton", Centered({0, -60}, {100, 30}), true, false},
                                         Case{"WideWithoutAControl", Centered({0, 0}, {300, 40}), false, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(WidgetTest, ALabelWiderThanThePillItIsWrittenOnDoesNotFit) {
    canvas.SetSize({750, 750});
    auto& pill = canvas.Create<Image>("Pill", Centered({0, 0}, {120, 40}), Picture{}, NineSlice{12});
    // The pill is 120 wide, so this label gets 108 units and the next one 160.
    const auto& inside = pill.GetNode().Create<Label>("Inside", Fill(6, 0, 6, 0), "9", TextStyle{.size = 26});
    const auto& wider = pill.GetNode().Create<Label>("Wider", Fill(-20, 0, -20, 0), "9", TextStyle{.size = 26});
    EXPECT_TRUE(inside.Fits());
    EXPECT_FALSE(wider.Fits());
}

TEST_F(WidgetTest, ALabelBesideTheBandUnderItCountsTheBandAsItsFrame) {
    canvas.SetSize({750, 750});
    auto& sheet = canvas.Create<Image>("Sheet", Centered({0, 0}, {400, 400}), Picture{}, NineSlice{12});
    // A banner across the sheet's top edge, as the popups' titles sit.
    Node& banner = sheet.GetNode().AddChild("Banner", At(Anchor::Top, {0, 20}, {200, 60}));
    banner.Create<Image>("Band", Fill(), Picture{}, NineSlice{12});
    const auto& title = banner.Create<Label>("Title", Fill(10, 0, 10, 0), "9", TextStyle{.size = 26});
    // At 220 units this is narrower than the sheet's 400, so it fails only when measured against
    // the band of 200, which is its sibling and not its ancestor.
    const auto& wider = banner.Create<Label>("Wider", Fill(-10, 0, -10, 0), "9", TextStyle{.size = 26});
    EXPECT_TRUE(title.Fits());
    EXPECT_FALSE(wider.Fits());
}

TEST_F(WidgetTest, ALabelTooLongForItsBoxDoesNotFit) {
    auto& button = canvas.Create<Button>("Button", Centered({0, 0}, {108, 108}));
    const auto& label =
        button.Face().Create<Label>("Label", Fill(), "Geschenke für alle und jeden", TextStyle{.size = 40});
    // The box fills the button exactly, so it is the text alone that makes Fits false too.
    EXPECT_FALSE(label.TextFits());
    EXPECT_FALSE(label.Fits());
}

TEST_F(WidgetTest, AResizedWindowMakesItsLettersAnewOverSeveralFramesAndThenKeepsThem) {
    canvas.SetSize({750, 750});
    // Each at a size of its own, so that no two share a letter.
    for (int row = 0; row < 60; ++row)
        canvas.Create<Label>(fmt::format("Row{}", row), Centered({0, 354.0f - row * 12}, {740, 12}),
                             "Pack my box with five dozen liquor jugs, 0123456789", TextStyle{.size = 6 + row * 0.2f});
    // Declared before the list, so that it is destroyed after the list that uses it.
    Workers workers(1);
    DrawList list;
    list.Images().UseWorkers(workers);
    // Returns a running total, not the number made in these frames, which is why the baseline is
    // subtracted below.
    const auto bitmapsAfter = [&](int frames, int pixels) {
        for (int frame = 0; frame < frames; ++frame) {
            scene.Step(1.0 / 60);
            list.Clear();
            list.Add(scene, {0, 0, pixels, pixels});
        }
        return list.Images().BitmapsMade();
    };
    const int before = bitmapsAfter(2, 540);
    // The frame of the resize, which looks like the start of a zoom, and the first at rest.
    const int firstTwo = bitmapsAfter(2, 720) - before;
    const int all = bitmapsAfter(600, 720) - before;
    // The new size must really cause new letters, or the comparison after this would prove little.
    EXPECT_GT(all, before / 2);
    EXPECT_LT(firstTwo, all / 2);
    EXPECT_EQ(bitmapsAfter(1, 720) - before, all);
}

TEST_F(WidgetTest, AWindowMoreThanTwiceAsLargeStretchesTheLettersOfMostTextsUntilTheirTurn) {
    canvas.SetSize({750, 750});
    // Texts of one size but with no letter in common, so that each text makes letters of its own.
    const std::vector<std::string> letters = ManyLetters();
    // The 800 letters make 160 words of five, in 32 rows of five columns. At 23 units a row they
    // take 736 of the canvas's 750.
    for (std::size_t text = 0; text * 5 < letters.size(); ++text) {
        std::string word;
        for (std::size_t letter = text * 5; letter < std::min(text * 5 + 5, letters.size()); ++letter)
            word += letters[letter];
        const Vec2 center{static_cast<float>(text % 5) * 150 - 300, 363 - static_cast<float>(text / 5) * 23};
        canvas.Create<Label>(fmt::format("Word{}", text), Centered(center, {150, 23}), word, TextStyle{.size = 20});
    }
    // Seconds that the frame's thread takes for the first frame at 3,000 pixels after one at 700.
    const auto firstFrameLarger = [&](Workers* workers) {
        // A fresh list for each measurement, so that the second run does not find the first run's
        // letters.
        DrawList list;
        if (workers)
            list.Images().UseWorkers(*workers);
        for (const int pixels : {700, 700, 3000}) {
            scene.Step(1.0 / 60);
            // Started after the scene's step, and counting this thread's processor time, so
            // neither the step nor the worker's share is in the result.
            const double start = ThreadProcessorSeconds();
            list.Clear();
            list.Add(scene, {0, 0, pixels, pixels});
            if (pixels == 3000)
                return ThreadProcessorSeconds() - start;
        }
        return 0.0;
    };
    Workers workers(1);
    const double takingTurns = firstFrameLarger(&workers);
    // Without workers every frame is final, and so makes all the letters at once.
    EXPECT_LT(takingTurns, firstFrameLarger(nullptr) / 2);
}

} // namespace
