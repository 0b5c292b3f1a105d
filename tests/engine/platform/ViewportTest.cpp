/*
 * Checks how a canvas 750 units wide is scaled and centred in windows of three shapes.
 */
#include "engine/platform/Viewport.h"

#include <gtest/gtest.h>

TEST(ViewportTest, FitsTheCanvasInAnyWindow) {
    // At 1000 by 500 the scale is 500 / 1000, so 375 pixels are used and 312.5 remain each side.
    const struct {
        glm::ivec2 window;
        float canvasHeight;
        Rect pixels;
    } cases[] = {
        {{1500, 2668}, 1334, {{0, 0}, {1500, 2668}}},
        {{1000, 500}, 1000, {{312, 0}, {687, 500}}},
        {{300, 1000}, 1750, {{0, 150}, {300, 850}}},
    };
    for (const auto& [window, canvasHeight, pixels] : cases) {
        const Viewport viewport(window);
        EXPECT_EQ(viewport.CanvasSize(), Vec2(750, canvasHeight));
        EXPECT_EQ(viewport.Pixels(), pixels);
        EXPECT_LT(glm::distance(viewport.ToCanvas(pixels.min), Vec2(-375, canvasHeight / 2)), 0.01f);
    }
}
