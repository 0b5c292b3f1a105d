/*
 * Paints a rectangle in one colour, either whole or as two rings around a round hole.
 */
#include "game/ui/loading/LoadingWipe.h"

#include "engine/graphics/DrawContext.h"
#include "engine/scene/Node.h"

void LoadingWipe::Draw(DrawContext& context) {
    const Rect rect = GetNode().LocalRect();
    // At 0 the rings would still leave a soft spot of radius 3 in the middle, so a closed wipe is
    // one solid rectangle.
    if (maskScale <= 0) {
        context.FillRect(rect, fillColor);
        return;
    }

    const auto drawRing = [&](float inner, Color innerColor, float outer) {
        constexpr int Segments = 72;
        for (int i = 0; i < Segments; ++i) {
            const Vec2 from = DirectionOf(360.0f * i / Segments), to = DirectionOf(360.0f * (i + 1) / Segments);
            context.FillQuad({{{from * inner, innerColor},
                               {to * inner, innerColor},
                               {to * outer, fillColor},
                               {from * outer, fillColor}}});
        }
    };
    constexpr float SoftEdge = 3;
    // Half the diagonal: for 600 by 800 it is 500, so at a scale of 0.5 the hole's radius is 250.
    const float toCorner = glm::length(rect.Size()) / 2;
    const float hole = maskScale * toCorner;
    drawRing(hole, WithAlpha(fillColor, 0), hole + SoftEdge);
    drawRing(hole + SoftEdge, fillColor, 1.1f * toCorner);
}
