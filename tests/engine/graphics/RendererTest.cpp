/*
 * Draws small SVG pictures into an offscreen window and compares single pixels of what comes back.
 * A test writes its art, hangs sprites on the scene's world or canvas, draws, and reads the pixels
 * at places worked out from the shapes. The test of a large raster has a window and a renderer of
 * its own, because it prepares many frames with a worker and paints just once at the end.
 */
#include "engine/graphics/Renderer.h"

#include "engine/base/Workers.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/Window.h"
#include "tests/engine/assets/ArtTest.h"

namespace {

constexpr Pixel Red{255, 0, 0, 255}, Blue{0, 0, 255, 255}, Blank{255, 255, 255, 255};

class RendererTest : public ArtTest {
protected:
    /// The canvas lies between two white bars, each 10 pixels wide.
    Bitmap Draw() {
        renderer.Draw({&scene}, {10, 0, 100, 100}, White);
        return renderer.ReadPixels();
    }

    Window window = Window::Offscreen({120, 100});
    // Built from the window's own renderer, so the window has to be declared before it.
    Renderer renderer{window.GetRenderer()};
};

TEST_F(RendererTest, APieceIsDrawnAtItsPivotEvenOutsideTheViewBox) {
    WriteSvg("flash.svg", R"(<g id="flash" data-pivot="10 0"><rect x="25" y="-30" width="10" height="10"
                              fill="#ff0000"/></g>)");
    scene.World().Create<Sprite>("Player", {}, assets.LoadPicture("flash.svg#flash"));
    scene.World()
        .Create<Sprite>("Enemy", {}, assets.LoadPicture("flash.svg#flash", {{0xff0000, 0x0000ff}}))
        .SetFlipX(true);

    // The square's centre (30, -25) lies (20, -25) away from the pivot (10, 0). The pivot lands on
    // the middle of the viewport, (60, 50), which puts the red square at (80, 25) and the flipped
    // blue one at (40, 25).
    const Bitmap shot = Draw();
    EXPECT_EQ(shot.At(80, 25), Red);
    EXPECT_EQ(shot.At(40, 25), Blue);
    EXPECT_EQ(shot.At(80, 75), Blank);
    EXPECT_EQ(renderer.DrawCalls(), 1);
}

TEST_F(RendererTest, ALargeRasterUploadedOverSeveralFramesIsWholeWhenShown) {
    // Blue at the top and red below.
    WriteSvg("sky.svg", R"(<rect x="-20" y="-20" width="40" height="20" fill="#0000ff"/>
                           <rect x="-20" y="0" width="40" height="20" fill="#ff0000"/>)");
    scene.World().Create<Sprite>("Sky", {}, assets.LoadPicture("sky.svg")).GetNode().SetScale(4);
    constexpr int Side = 1000;
    Window large = Window::Offscreen({Side, Side});
    Renderer paced(large.GetRenderer());
    Workers workers(1);
    paced.UseWorkers(workers);
    for (int frame = 0; frame < 30; ++frame) {
        scene.Step(1.0 / 60);
        paced.Prepare({&scene}, {0, 0, Side, Side});
        // Lets the worker finish before the next frame, so that the number of frames needed does
        // not depend on the machine's speed.
        ASSERT_TRUE(workers.WaitUntilIdle(std::chrono::minutes(1)));
    }
    ASSERT_TRUE(std::ranges::any_of(paced.List().Images().GetAtlas().Pages(),
                                    [](const auto& page) { return !page.second.packer; }));
    paced.Paint(White);
    const Bitmap shot = paced.ReadPixels();
    for (int y = 0; y < Side; y += 3) {
        // The colours may blend where they meet, so rows 498 and 501 are passed over: 495 is the
        // last row tested for blue and 504 the first for red.
        if (std::abs(y - Side / 2) <= 2)
            continue;
        for (int x = 0; x < Side; x += 7)
            ASSERT_EQ(shot.At(x, y), y < Side / 2 ? Blue : Red) << x << ", " << y;
    }
}

TEST_F(RendererTest, DrawingIsCutToTheViewportAndToClippingNodes) {
    WriteSvg("red.svg", R"(<rect x="-20" y="-20" width="40" height="40" fill="#ff0000"/>)");
    scene.World().Create<Sprite>("Sky", {}, assets.LoadPicture("red.svg")).GetNode().SetScale(4);
    Node& frame = scene.Canvas().AddChild("Frame", Centered({0, 20}, {10, 10}));
    frame.SetClipsChildren(true);
    frame.Create<Sprite>("Content", {}, assets.LoadPicture("red.svg", {{0xff0000, 0x0000ff}})).SetArtScale(1);

    // The frame reaches from 15 to 25 above the centre, which is rows 25 to 34 of the window, so
    // row 35 shows the red behind it again. Both pictures are larger than the area they are cut
    // to.
    const Bitmap shot = Draw();
    EXPECT_EQ(shot.At(9, 50), Blank);
    EXPECT_EQ(shot.At(10, 50), Red);
    EXPECT_EQ(shot.At(60, 34), Blue);
    EXPECT_EQ(shot.At(60, 35), Red);
}

TEST_F(RendererTest, WhiteOnWhiteShowsNoFringeAndNothingOfItsNeighboursInTheAtlas) {
    WriteSvg("black.svg", R"(<rect x="-20" y="-20" width="40" height="40"/>)");
    WriteSvg("disc.svg", R"(<circle r="20" fill="#ffffff"/>)");
    Sprite& neighbour = scene.World().Create<Sprite>("Black", {}, assets.LoadPicture("black.svg"));
    scene.World().Create<Sprite>("Disc", {}, assets.LoadPicture("disc.svg")).GetNode().SetRotation(17);
    // This drawing is made for its effect alone: the black picture has to pass through the
    // renderer before its sprite is switched off.
    Draw();
    neighbour.SetEnabled(false);

    // Finds the pixel with the least red. With only white on white left to draw, a darker one
    // would come from the disc's edge or from the black picture.
    EXPECT_GE(std::ranges::min(Draw().pixels, {}, &Pixel::r).r, 250);
}

} // namespace
