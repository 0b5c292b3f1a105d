#include "engine/graphics/Rasteriser.h"

#include "tests/engine/assets/ArtTest.h"

#include <future>
#include <map>

namespace {

using RasteriserTest = ArtTest;

// As at the busiest frame: the bands of one large picture, beside pictures that workers rasterise.
TEST_F(RasteriserTest, PicturesDrawnOnManyThreadsAtOnceComeOutAsIfDrawnAlone) {
    WriteSvg("rings.svg", R"(<circle r="15" fill="#3d9bff"/>)"
                          R"(<circle r="8" fill="none" stroke="#ff0000" stroke-width="3" stroke-dasharray="2 1"/>)");
    const Picture picture = assets.LoadPicture("rings.svg");
    const Rect area = MeasurePicture(picture);
    constexpr float Scale = 25;
    const auto draw = [&](Bands bands) { return RasterisePicture(picture, area, Scale, bands).bitmap; };
    // Bands are drawn apart, and their edges may differ a little from a drawing in one piece.
    const std::map<Bands, Bitmap> alone{{Bands::Many, draw(Bands::Many)}, {Bands::One, draw(Bands::One)}};

    std::vector<std::pair<Bands, std::future<Bitmap>>> together;
    for (const Bands bands : {Bands::Many, Bands::Many, Bands::One, Bands::One})
        together.emplace_back(bands, std::async(std::launch::async, draw, bands));
    for (auto& [bands, result] : together)
        EXPECT_TRUE(result.get().pixels == alone.at(bands).pixels);
}

} // namespace
