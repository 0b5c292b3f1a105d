/*
 * Draws one page of widgets offscreen at three pixel sizes and checks it by counting pixels of
 * exact colours. The constructor builds the page and keeps pointers to the parts that the test
 * measures. Counts are converted to square canvas units, so one set of thresholds serves all
 * sizes.
 */
#include "engine/graphics/ClipPlayer.h"
#include "engine/graphics/Renderer.h"
#include "engine/platform/Window.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "tests/engine/widgets/WidgetTest.h"

namespace {

// Both colours are painted on the page and counted in the picture, and the count wants exact
// matches, so drawing and checking must share them.
constexpr Color Ink = Rgb(0x2b2140);
constexpr Color Sky = Rgb(0x6a55c2);

TextStyle Outlined(float size) {
    return {.size = size, .outlineColor = Ink, .outlineWidth = 0.13f};
}

} // namespace

/// Draws a page of widgets through the real renderer, at a width in pixels. With SCREEN_PICTURES set to a folder, it
/// leaves the pictures there to be looked at.
class ShowcaseTest : public WidgetTest, public testing::WithParamInterface<int> {
protected:
    ShowcaseTest() {
        canvas.SetSize({750, 750});
        canvas.Add<Image>(Sky);
        title = &canvas.Create<Label>("Title", Centered({0, 310}, {700, 80}), "Долина папоротников", Outlined(52));

        Node& panel = canvas.AddChild("Panel", Centered({0, 90}, {700, 320}));
        panel.Add<Image>(assets.LoadPicture("art/ui/frames/panel.svg"), NineSlice{44});
        panel.Create<Label>("Story", Fill(280, 30, 30, 90), "Ёжики идут в бой! Évolution, größer, ¿mañana?",
                            TextStyle{.size = 30, .color = Rgb(0x7a4a2b)});
        figure = &panel.Create<ClipPlayer>("Figure", Centered({-220, -110}, {0, 0}),
                                           assets.LoadClip("templates/units/march/clubber.json#clip"));
        figure->SetArtScale(1.3f);
        figure->SetLooping(true);
        figure->Play(0);
        panel
            .Create<ProgressBar>("Bar", Centered({120, -95}, {340, 30}),
                                 ProgressBarStyle{.shape = assets.LoadPicture("art/ui/frames/disc.svg"),
                                                  .shapeBorder = 50,
                                                  .frameColor = Ink,
                                                  .frameWidth = 4,
                                                  .frontColor = Rgb(0x3d9bff)})
            .UpdateBar(60, 0, 100);

        button = &canvas.Create<Button>("Button", Centered({-110, -160}, {420, 100}));
        button->Face().Add<Image>(assets.LoadPicture("art/ui/buttons/green.svg"), NineSlice{32});
        button->Face().Create<Label>("Price", Fill(20, 6, 20, 18), "Купить <sprite name=\"ui_emoji_coin\"> 150",
                                     Outlined(38));
        dial = &canvas.Create<Image>("Dial", Centered({230, -160}, {110, 110}),
                                     assets.LoadPicture("art/ui/icons/coin.svg"));
        dial->SetFillMethod(FillMethod::Radial);
        dial->SetFillAmount(0.7f);

        canvas.Create<Label>("Small", Centered({0, -260}, {0, 0}), "Army Evolution Clubber 1.23K WAVE", Outlined(22));
        // Text of size 0.34 at scale 100 comes to 34 canvas units, so it has to be drawn sharply
        // from a very small nominal size.
        Node& tiny = canvas.AddChild("WorldScale", Centered({0, -320}, {0, 0}));
        tiny.SetScale(100);
        tiny.Add<Label>("Army Evolution Clubber 1.23K", Outlined(0.34f));
    }

    Bitmap Shot() {
        renderer.Draw({&scene}, {0, 0, GetParam(), GetParam()});
        return renderer.ReadPixels();
    }

    /// How many pixels within a box of the canvas have a colour.
    int Count(const Bitmap& shot, const Rect& box, Color color) const {
        // Canvas y grows upwards from the centre and picture y downwards from the top, hence the
        // negative scale. At 1500 pixels the scale is 2, and the canvas corner (-375, 375) lands
        // on (0, 0). One offset serves both axes because the picture is square.
        const float scale = shot.width / canvas.Size().x;
        const Rect area = Affine::From(Vec2{shot.width / 2.0f}, 0, {scale, -scale}).Bounds(box);
        const Bitmap part = shot.Cropped({int(area.min.x), int(area.min.y), int(area.Size().x), int(area.Size().y)});
        // Blended pixels at soft edges do not match, so a count falls short of the shape's real
        // area and the thresholds leave room for that.
        return std::ranges::count(part.pixels, Pixel::From(color));
    }

    // Must stand before the renderer, which is built from it: members are made in this order and
    // destroyed in the reverse.
    Window window = Window::Offscreen({GetParam(), GetParam()});
    Renderer renderer{window.GetRenderer()};
    // These four point into the scene and are valid while their nodes live.
    Label* title;
    ClipPlayer* figure;
    Button* button;
    Image* dial;
};

TEST_P(ShowcaseTest, DrawsAWalkingFigureAButtonAndOutlinedRussianText) {
    Run(0.2f);
    const Bitmap shot = Shot();
    if (const char* folder = std::getenv("SCREEN_PICTURES"))
        shot.SavePng(fmt::format("{}/showcase-{}.png", folder, GetParam()));
    // At 1500 a square unit holds 4 pixels, at 420 about 0.31.
    const float pixelsPerSquareUnit = std::pow(GetParam() / 750.0f, 2.0f);
    const auto areaOf = [&](const Rect& box, Color color) { return Count(shot, box, color) / pixelsPerSquareUnit; };

    EXPECT_GT(areaOf(title->GetNode().GlobalRect(), White), 6000);
    EXPECT_GT(areaOf(title->GetNode().GlobalRect(), Ink), 6000);
    EXPECT_GT(areaOf(button->GetNode().GlobalRect(), Rgb(0x6fd648)), 10000);
    EXPECT_GT(areaOf(button->GetNode().GlobalRect(), Rgb(0xffc62e)), 100) << "the inline coin";
    const Rect dialBox = dial->GetNode().GlobalRect();
    // With 0.7 of the circle swept the upper left quarter is bare, so nearly all of its 55 by 55 =
    // 3025 units show the sky. The upper right quarter is covered, and there the sky is left
    // mainly at the corner.
    EXPECT_GT(areaOf({dialBox.At(Anchor::Left), dialBox.At(Anchor::Top)}, Sky), 2800);
    EXPECT_LT(areaOf({dialBox.Center(), dialBox.max}, Sky), 1500);

    Run(0.5f);
    const Rect legs = Rect::Around(figure->GetNode().GlobalPosition(), {40, 80});
    // The figure's clip has moved on by half a second, so the ink around its legs must change.
    // Both counts come from one pixel size and need no conversion.
    EXPECT_NE(Count(Shot(), legs, Ink), Count(shot, legs, Ink));
}

INSTANTIATE_TEST_SUITE_P(Densities, ShowcaseTest, testing::Values(420, 750, 1500));
