/*
 * Checks that a picture announced with SetComingPicture is rasterised ahead by a worker, so that
 * giving it to the image later costs no new rasterisation.
 */
#include "engine/widgets/Image.h"

#include "engine/base/Workers.h"
#include "engine/graphics/DrawList.h"
#include "tests/engine/assets/ArtTest.h"

namespace {

class ImageTest : public ArtTest {
protected:
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            scene.Step(1.0 / 60);
            list.Clear();
            list.Add(scene, {0, 0, 1000, 1000});
        }
    }

    DrawList list;
};

TEST_F(ImageTest, APictureThatComesNextIsReadyWhenItIsGiven) {
    WriteSvg("now.svg", R"(<rect x="-20" y="-20" width="40" height="40" fill="#ff0000"/>)");
    WriteSvg("next.svg", R"(<circle r="20" fill="#00ff00"/>)");
    Workers workers(1);
    list.Images().UseWorkers(workers);
    auto& image = scene.Canvas().Create<Image>("Card", Fill(), assets.LoadPicture("now.svg"), ImageFit::Cover);
    image.SetComingPicture(assets.LoadPicture("next.svg"));
    Frames(2);
    ASSERT_TRUE(workers.WaitUntilIdle(std::chrono::minutes(1)));
    Frames(1);
    // The count is taken once the worker is idle and one more frame has been drawn, so the work
    // for the coming picture is already in it. A later rise would mean the picture was made again.
    const int before = list.Images().Rasterisations();

    image.SetPicture(assets.LoadPicture("next.svg"));
    image.SetComingPicture({});
    Frames(1);
    EXPECT_EQ(list.Images().Rasterisations(), before);
}

} // namespace
