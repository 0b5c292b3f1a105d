/*
 * Checks how a scene becomes quads and how the image cache behind them makes, keeps and drops
 * rasters. Most tests step the scene and rebuild the list frame by frame, then count quads,
 * rasterisations or atlas pages; some drive the cache directly. Where workers make the rasters, a
 * test waits until they are idle and then runs another frame, as results are taken in at a frame's
 * start. The last test is for the packer that shares out room on a page.
 */
#include "engine/graphics/DrawList.h"

#include "engine/base/Workers.h"
#include "engine/graphics/ArtWarmUp.h"
#include "engine/graphics/ParticleEmitter.h"
#include "tests/engine/assets/ArtTest.h"

namespace {

/// Hides everything drawn before it.
class Cover : public Drawable {
public:
    using Drawable::Drawable;

    void Draw(DrawContext& context) override { context.FillRect(GetNode().LocalRect(), Black); }
    bool Covers() const override { return true; }
};

class DrawListTest : public ArtTest {
protected:
    DrawListTest() { WriteSvg("square.svg", R"(<rect x="-20" y="-20" width="40" height="40" fill="#ffffff"/>)"); }

    Sprite& AddSquare(Node& parent, Color tint = White) {
        return parent.Create<Sprite>("Square", {}, assets.LoadPicture("square.svg"), tint);
    }

    // A larger `pixels` shows the same scene on a larger screen, which is how a test gets a raster
    // large enough for a page of its own.
    void Frames(int count = 1, int pixels = 100) {
        for (int frame = 0; frame < count; ++frame) {
            scene.Step(1.0 / 60);
            list.Clear();
            list.Add(scene, {0, 0, pixels, pixels});
        }
    }

    /// Gives the cache a worker that stays busy until `go` is set, so what it orders cannot arrive before then.
    void UseHeldWorker(Workers& workers, std::promise<void>& go) {
        list.Images().UseWorkers(workers);
        // Holds only with a single worker, since a second one would take the cache's orders
        // meanwhile.
        workers.Run([held = go.get_future()] { held.wait(); });
    }

    /// As a renderer does with the uploads of large rasters.
    void TakeLastRows() {
        for (auto& [id, page] : list.Images().GetAtlas().Pages())
            if (!page.packer)
                page.uploads.clear();
    }

    /// A square bitmap that takes at least `time` to make, as a letter of that size may.
    static std::function<PlacedBitmap()> SlowBitmap(int side, std::chrono::microseconds time) {
        // Copies its arguments, as the function is called after this one has returned.
        return [=] {
            const auto start = std::chrono::steady_clock::now();
            while (std::chrono::steady_clock::now() - start < time) {
            }
            return PlacedBitmap{Bitmap(side, side), {{0, 0}, Vec2(static_cast<float>(side))}};
        };
    }

    /// Texels for each pixel across the first quad.
    float Sharpness() const {
        // The first two corners of a quad lie side by side. Texture coordinates are parts of the
        // page's width: a quarter of a page 256 wide is 64 texels, and over 32 pixels that gives
        // 2. Below 1 the picture is blurred. There must be a quad, or `at` throws.
        const DrawList::Vertex &left = list.Vertices().at(0), &right = list.Vertices().at(1);
        const int pageWidth = list.Images().GetAtlas().Pages().at(list.Batches()[0].page).width;
        return (right.uv.x - left.uv.x) * pageWidth / (right.position.x - left.position.x);
    }

    DrawList list;
};

TEST_F(DrawListTest, DrawsByRootThenOrderThenDepthThenTreeAndSkipsWhatCannotBeSeen) {
    // The mark goes into the blue of the tint, from which it is read back below.
    const auto add = [&](Node& parent, std::uint32_t mark) -> Node& { return AddSquare(parent, Rgb(mark)).GetNode(); };
    // Comes last in spite of its low order, because the root counts before the order.
    add(scene.Canvas(), 6).SetSortingOrder(-9);
    Node& front = add(scene.World(), 4);
    front.SetSortingOrder(1);
    add(front, 5);
    // Drawn before its own parent, while the child marked 5 follows it.
    add(front, 1).SetSortingOrder(-1);
    add(scene.World(), 3).SetSortingDepth(0.5f);
    add(scene.World(), 2);

    // Five ways of not being seen: inactive, transparent, without size, out of view and switched
    // off. None may add a quad.
    add(scene.World(), 99).SetActive(false);
    add(scene.World(), 99).SetOpacity(0);
    add(scene.World(), 99).SetScale(0);
    add(scene.World(), 99).SetX(0.8f);
    AddSquare(scene.World()).SetEnabled(false);
    Frames();

    std::vector<int> marks;
    for (int quad = 0; quad < list.Quads(); ++quad)
        marks.push_back(list.Vertices()[quad * 4].color.b);
    EXPECT_THAT(marks, testing::ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(list.Batches().size(), 1u);
}

TEST_F(DrawListTest, AZoomRasterisesSeldomAndEndsSharp) {
    Node& node = AddSquare(scene.World()).GetNode();
    for (const auto& [from, to] : {std::pair{1.0f, 2.0f}, {2.0f, 0.3f}}) {
        node.SetScale(from);
        Frames(2);
        const int before = list.Images().Rasterisations();
        for (int frame = 1; frame <= 120; ++frame) {
            node.SetScale(glm::mix(from, to, frame / 120.0f));
            Frames();
        }
        // One more frame with the scale at rest.
        Frames();
        // A single new raster has to serve the 120 frames of the zoom and the rest after it,
        // ending with 1 to 2 texels for each pixel.
        EXPECT_EQ(list.Images().Rasterisations(), before + 1);
        EXPECT_THAT(Sharpness(), testing::FloatNear(1.5f, 0.5f));
    }
}

TEST_F(DrawListTest, WarmedUpArtIsReadyMuchLater) {
    scene.World().Create<ArtWarmUp>("WarmUp", {}).Add(assets.LoadPicture("square.svg"));
    // Nothing shows the picture all this time, yet its raster must not be dropped as unused.
    Frames(1000);
    EXPECT_EQ(list.Quads(), 0);
    EXPECT_EQ(list.Images().Rasterisations(), 1);
    AddSquare(scene.World());
    Frames();
    EXPECT_EQ(list.Images().Rasterisations(), 1);
}

TEST_F(DrawListTest, ADraftStandsInForALargePictureUntilAWorkerHasMadeIt) {
    Workers workers(1);
    // Declared after the workers and so destroyed before them: if a test ends early, the abandoned
    // promise still ends the held worker's wait.
    std::promise<void> go;
    UseHeldWorker(workers, go);
    AddSquare(scene.World());
    Frames(3, 1500);
    EXPECT_EQ(list.Quads(), 1);
    // The worker is held, so this coarse raster was made without it.
    EXPECT_LT(Sharpness(), 0.5f);

    go.set_value();
    ASSERT_TRUE(workers.WaitUntilIdle(std::chrono::minutes(1)));
    Frames(3, 1500);
    EXPECT_GE(Sharpness(), 1.0f);
    // The draft and the raster at full size.
    EXPECT_EQ(list.Images().Rasterisations(), 2);
}

TEST_F(DrawListTest, ALargeRasterWaitsForItsLastUploadedRowBeforeItIsShown) {
    Workers workers(1);
    list.Images().UseWorkers(workers);
    // From here on a finished raster is not shown while rows of it wait for upload, and nothing
    // takes them until the test does.
    list.Images().PaceUploads();
    AddSquare(scene.World());
    Frames(1, 1500);
    ASSERT_TRUE(workers.WaitUntilIdle(std::chrono::minutes(1)));
    Frames(3, 1500);
    EXPECT_LT(Sharpness(), 0.5f);

    TakeLastRows();
    Frames(1, 1500);
    EXPECT_GE(Sharpness(), 1.0f);
    EXPECT_EQ(list.Images().Rasterisations(), 2);
}

TEST_F(DrawListTest, WhatACoverHidesIsMadeByTheWorkersAndShownSharpWhenItLifts) {
    Workers workers(1);
    std::promise<void> go;
    UseHeldWorker(workers, go);
    AddSquare(scene.World());
    Node& cover = scene.Canvas().Create<Cover>("Cover", Fill()).GetNode();
    Frames(3);
    // This quad is the cover's; the square beneath is left out.
    EXPECT_EQ(list.Quads(), 1);
    EXPECT_EQ(list.Images().Rasterisations(), 0);

    go.set_value();
    ASSERT_TRUE(workers.WaitUntilIdle(std::chrono::minutes(1)));
    cover.SetActive(false);
    Frames();
    EXPECT_EQ(list.Quads(), 1);
    EXPECT_GE(Sharpness(), 1.0f);
    // One raster and no draft, since nothing had to be shown while the worker was busy.
    EXPECT_EQ(list.Images().Rasterisations(), 1);
}

TEST_F(DrawListTest, AWarmedUpDraftStandsInOnALargePicturesFirstFrameWithNoRasterOnTheFramesThread) {
    Workers workers(1);
    list.Images().UseWorkers(workers);
    scene.World().Create<ArtWarmUp>("WarmUp", {}).AddDraft(assets.LoadPicture("square.svg"));
    Frames(3, 1500);
    ASSERT_TRUE(workers.WaitUntilIdle(std::chrono::minutes(1)));
    // Takes in what the worker has made, so the count below is settled.
    Frames(1, 1500);
    const int drafted = list.Images().Rasterisations();
    // The raster at the size shown is then still on its way.
    std::promise<void> go;
    workers.Run([held = go.get_future()] { held.wait(); });

    AddSquare(scene.World());
    Frames(1, 1500);
    // The first frame made do with the draft already there.
    EXPECT_EQ(list.Images().Rasterisations(), drafted);
    EXPECT_EQ(list.Quads(), 1);
    EXPECT_LT(Sharpness(), 0.5f);
    go.set_value();
}

TEST_F(DrawListTest, WhatIsKeptReadyKeepsItsRastersWhileItOrItsParentIsHidden) {
    for (const bool hideParent : {false, true}) {
        Node& parent = scene.World().AddChild("Parent");
        Node& node = AddSquare(parent).GetNode();
        node.KeepReady(true);
        Frames(1, 1500);
        const int before = list.Images().Rasterisations();
        (hideParent ? parent : node).SetActive(false);
        // Long enough for a hidden picture that is not kept ready to lose its page, as a test
        // below shows.
        Frames(100, 1500);
        EXPECT_EQ(list.Images().GetAtlas().Pages().size(), 2u) << hideParent;
        (hideParent ? parent : node).SetActive(true);
        Frames(1, 1500);
        EXPECT_EQ(list.Images().Rasterisations(), before) << hideParent;
        parent.Destroy();
        // Lets the destroyed square's raster go before the second round.
        Frames(100, 1500);
    }
}

TEST_F(DrawListTest, WhatIsKeptReadyButNeverShownIsRasterisedAheadOfItsFirstFrame) {
    Workers workers(1);
    list.Images().UseWorkers(workers);
    Node& page = scene.World().AddChild("Page");
    page.KeepReady(true);
    page.SetActive(false);
    AddSquare(page);
    Frames(3, 1500);
    ASSERT_TRUE(workers.WaitUntilIdle(std::chrono::minutes(1)));
    Frames(1, 1500);
    const int readied = list.Images().Rasterisations();
    // No draft was made, as nobody was looking.
    EXPECT_EQ(readied, 1);

    page.SetActive(true);
    Frames(1, 1500);
    EXPECT_EQ(list.Images().Rasterisations(), readied);
    EXPECT_GE(Sharpness(), 1.0f);
}

TEST_F(DrawListTest, WhatIsKeptReadyStaysReadyOnceItsUploadIsOver) {
    Workers workers(1);
    list.Images().UseWorkers(workers);
    list.Images().PaceUploads();
    // Many hidden pages, each of which is readied only every so many frames.
    for (int other = 0; other < 20; ++other)
        scene.World().AddChild(fmt::format("Other{}", other)).KeepReady(true);
    // Runs before the page is added, so it hides only the others.
    for (Node* other : scene.World().Children())
        other->SetActive(false);
    Node& page = scene.World().AddChild("Page");
    page.KeepReady(true);
    page.SetActive(false);
    AddSquare(page);
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1, 1500);
        ASSERT_TRUE(workers.WaitUntilIdle(std::chrono::minutes(1)));
        // Rows are taken only every third frame, so an upload stays unfinished over several
        // frames, and the raster must not be ordered again meanwhile.
        if (frame % 3 == 0)
            TakeLastRows();
    }
    const int readied = list.Images().Rasterisations();

    page.SetActive(true);
    Frames(1, 1500);
    EXPECT_EQ(list.Images().Rasterisations(), readied);
    EXPECT_GE(Sharpness(), 1.0f);
}

TEST_F(DrawListTest, AFrameThatHasMadeItsShareOfBitmapsForWhatIsShownReadiesNoMore) {
    Workers workers(1);
    ImageCache& images = list.Images();
    images.UseWorkers(workers);
    const auto slowBitmap = SlowBitmap(2, std::chrono::milliseconds(5));
    images.BeginFrame();
    // What is shown is made at once, whatever it costs. Its 5 ms use up the frame's share, so the
    // second bitmap waits for the next frame.
    images.ImageOf(1, slowBitmap);
    images.ReadyBitmap(2, slowBitmap);
    EXPECT_EQ(images.BitmapsMade(), 1);
    images.BeginFrame();
    images.ReadyBitmap(2, slowBitmap);
    EXPECT_EQ(images.BitmapsMade(), 2);
}

TEST_F(DrawListTest, AFrameThatTakesALargeRasterFromTheWorkersLeavesWhatCanWait) {
    Workers workers(1);
    ImageCache& images = list.Images();
    images.UseWorkers(workers);
    images.BeginFrame();
    images.Prepare(assets.LoadPicture("square.svg"), 40);
    ASSERT_TRUE(workers.WaitUntilIdle(std::chrono::minutes(1)));
    // Takes in the finished large raster, which is enough work for one frame; the next has time
    // again.
    images.BeginFrame();
    EXPECT_FALSE(images.HasTimeToRemake());
    images.BeginFrame();
    EXPECT_TRUE(images.HasTimeToRemake());
}

TEST_F(DrawListTest, APictureFarLargerThanTheScreenGetsNoRasterOfThatSize) {
    AddSquare(scene.World()).GetNode().SetScale(20);
    Frames(3, 1000);
    for (const auto& [id, page] : list.Images().GetAtlas().Pages())
        EXPECT_LE(page.width, 2048);
}

TEST_F(DrawListTest, ALargePictureThatIsHiddenGivesItsPageBack) {
    Sprite& square = AddSquare(scene.World());
    Frames(1, 1500);
    // The shared first page and one for the large raster.
    EXPECT_EQ(list.Images().GetAtlas().Pages().size(), 2u);
    square.SetActive(false);
    Frames(100, 1500);
    EXPECT_EQ(list.Images().GetAtlas().Pages().size(), 1u);
}

TEST_F(DrawListTest, APreparedPictureKeepsOnlyTheRasterOfItsPreparedScale) {
    ImageCache& images = list.Images();
    const Picture square = assets.LoadPicture("square.svg");
    images.BeginFrame();
    images.Prepare(square, 1);
    const int prepared = images.Rasterisations();
    // Shown far larger for a while, as in a maximised window.
    for (std::uint64_t frame = 1; frame <= 3; ++frame) {
        images.BeginFrame();
        images.ImageOf(square, 40, frame);
    }
    ASSERT_EQ(images.GetAtlas().Pages().size(), 2u);
    // Frames in which nobody asks for the large raster, so its page goes.
    for (int frame = 0; frame < 10; ++frame)
        images.BeginFrame();
    EXPECT_EQ(images.GetAtlas().Pages().size(), 1u);
    images.ImageOf(square, 1, 20);
    // The one addition is the large raster. The one at the prepared scale was still there and is
    // used again.
    EXPECT_EQ(images.Rasterisations(), prepared + 1);
}

TEST_F(DrawListTest, PagesAddedForALargeWindowGoOnceItIsSmallAgainAndMoveWhatIsShownByTurns) {
    Workers workers(1);
    ImageCache& images = list.Images();
    images.UseWorkers(workers);
    const auto& pages = images.GetAtlas().Pages();
    // The letters of a large window overflow the first page into three more.
    const auto large = SlowBitmap(200, {});
    for (int frame = 0; frame < 3; ++frame) {
        images.BeginFrame();
        for (std::uint64_t key = 0; key < 150; ++key)
            images.ImageOf(key, large);
    }
    ASSERT_EQ(pages.size(), 4u);

    // Those of the small window find room only on a page added for them, and some take the frame's time to make.
    constexpr std::uint64_t Small = 1000;
    const auto small = SlowBitmap(100, std::chrono::microseconds(1200));
    int most = 0;
    for (int frame = 0; frame < 1500; ++frame) {
        images.BeginFrame();
        const int before = images.BitmapsMade();
        for (std::uint64_t key = Small; key < Small + 60; ++key)
            images.ImageOf(key, small);
        // The first frame is left out, because there all 60 small letters are new and have to be
        // made at once.
        if (frame > 0)
            most = std::max(most, images.BitmapsMade() - before);
    }
    EXPECT_EQ(pages.size(), 1u);
    for (std::uint64_t key = Small; key < Small + 60; ++key)
        EXPECT_EQ(images.ImageOf(key, small).page, Atlas::FirstPage);
    // A frame moves only what fits in its time for making bitmaps.
    EXPECT_GT(images.BitmapsMade(), 150 + 60);
    EXPECT_LE(most, 3);
}

TEST_F(DrawListTest, ReleasedPicturesGiveTheirRoomBack) {
    const auto& pages = list.Images().GetAtlas().Pages();
    for (std::uint32_t level = 0; level < 60; ++level) {
        // Over all levels these would fill several pages; every tenth is large enough for a page of its own.
        Node& node = AddSquare(scene.World()).GetNode();
        // The colour differs from level to level, so no raster of an earlier one will do.
        node.Find<Sprite>()->SetPicture(assets.LoadPicture("square.svg", {{0xffffff, level}}));
        Frames(1, level % 10 == 0 ? 1500 : 600 + level * 5);
        node.Destroy();
        Frames(10);
        // Ten frames after its node is gone, a picture of either size must have given its room
        // back.
        ASSERT_EQ(pages.size(), 1u);
    }
    // With the pages gone, the first must not count any image as still held either.
    EXPECT_EQ(pages.at(Atlas::FirstPage).images, 0);
}

TEST_F(DrawListTest, ABrokenPictureIsReportedOnceAndSpoilsNothingElse) {
    std::vector<std::string> errors;
    const Subscription listening =
        runtime.log.Written.Subscribe([&](LogLevel, std::string_view line) { errors.emplace_back(line); });
    WriteSvg("broken.svg", R"(<use href="gone.svg"/>)");
    scene.World().Create<Sprite>("Broken", {}, assets.LoadPicture("broken.svg"));
    AddSquare(scene.World());
    Frames(3);
    // Three frames tried to show it, but there is one line, and none about the square.
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("gone.svg")));
    EXPECT_EQ(list.Quads(), 1);
}

TEST_F(DrawListTest, ParticlesLiveOutTheirTimeAndLeaveTheGamesNumbersAlone) {
    ParticleSettings settings{.pictures = {"square.svg"}, .count = 5, .rate = 10, .speed = {0.1f, 0.3f}};
    settings.duration = 2.55f;
    auto& emitter = scene.World().Create<ParticleEmitter>("Sparks", {}, settings);
    emitter.Play();
    Frames(33);
    // 33 frames are 0.55 s: the burst of 5, and one particle at each tenth of a second from 0 to
    // 0.5.
    EXPECT_EQ(list.Quads(), 5 + 6);
    Frames(120);
    // At 2.55 s the burst has died out. The counts fit a life of one second, with those from 1.6 s
    // to 2.5 s left.
    EXPECT_EQ(list.Quads(), 10);

    Frames(30);
    // Nothing new comes after 2.55 s, so at 3.05 s those from 2.1 s to 2.5 s remain.
    EXPECT_EQ(list.Quads(), 5);
    Frames(31);
    EXPECT_FALSE(emitter.IsPlaying());
    // The game's generator still gives the first value of seed 0, so the particles drew nothing
    // from it.
    EXPECT_EQ(runtime.random.Value(), Random(0).Value());
}

TEST(ShelfPacker, SlotsNeverOverlapAndAllRoomComesBack) {
    ShelfPacker packer(256);
    Random random(1);
    std::vector<PixelRect> slots;
    for (int round = 0; round < 2000; ++round) {
        if (const auto slot = packer.Take(random.Range(1, 90), random.Range(1, 90))) {
            // A slot that equals its overlap with the page lies wholly inside it.
            ASSERT_EQ(slot->ToRect().Intersection({{0, 0}, {256, 256}}), slot->ToRect());
            for (const PixelRect& other : slots)
                ASSERT_TRUE(slot->ToRect().Intersection(other.ToRect()).IsEmpty());
            slots.push_back(*slot);
        } else {
            // There is a slot to pick whenever taking fails, as an empty page has room for any
            // size asked for here.
            const PixelRect given = random.Pick(slots);
            packer.GiveBack(given);
            std::erase(slots, given);
        }
    }
    for (const PixelRect& slot : slots)
        packer.GiveBack(slot);
    // The whole page fits only if the returned pieces have joined into one again.
    EXPECT_TRUE(packer.Take(256, 256));
}

} // namespace
