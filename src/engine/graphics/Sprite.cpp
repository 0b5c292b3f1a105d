/*
 * Draws the picture about its pivot, mirrored by a negative x scale.
 */
#include "engine/graphics/Sprite.h"

#include "engine/graphics/DrawContext.h"

void Sprite::Draw(DrawContext& context) {
    context.DrawPictureAtPivot(_picture, Affine::From({0, 0}, 0, {_flipX ? -_artScale : _artScale, _artScale}), _tint);
}
