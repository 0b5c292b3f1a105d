/*
 * Queues pictures with the scale to prepare them at, and works through the queue once, a few on
 * each `Draw`.
 */
#include "engine/graphics/ArtWarmUp.h"

#include "engine/graphics/DrawContext.h"

namespace {

/// A piece takes one to three milliseconds.
constexpr std::size_t PicturesPerFrame = 3;

} // namespace

void ArtWarmUp::Add(Picture picture, float artScale) {
    _art.push_back({std::move(picture), artScale});
}

void ArtWarmUp::AddDraft(Picture picture) {
    _art.push_back({std::move(picture), 0});
}

void ArtWarmUp::Add(const ClipHandle& clip, float artScale) {
    // A clip given again is ignored, even at another scale.
    if (!clip || std::ranges::count(_clips, clip) > 0)
        return;
    _clips.push_back(clip);
    for (const ClipSequence& sequence : clip->sequences)
        for (const ClipSequence::Piece& piece : sequence.pieces)
            Add(piece.picture, artScale * piece.largestScale);
}

void ArtWarmUp::Draw(DrawContext& context) {
    // `_prepared` carries over between draws, so seven pictures take three: 3, 3 and 1. Art added
    // later is picked up from there.
    for (const std::size_t end = std::min(_prepared + PicturesPerFrame, _art.size()); _prepared < end;) {
        const Art& art = _art[_prepared++];
        if (art.scale > 0)
            context.Prepare(art.picture, art.scale);
        else
            context.PrepareDraft(art.picture);
    }
}
