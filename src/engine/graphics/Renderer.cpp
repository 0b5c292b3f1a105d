/*
 * Draws scenes in two steps: the first fills the draw list and brings one texture per atlas page
 * up to date, the second clears the output and submits the list's batches as SDL geometry. The
 * steps share the draw list and the texture map, whose keys are the page ids that batches name. So
 * preparing must come before painting: a batch looks its texture up with `at`, which throws for an
 * unknown page.
 */
#include "engine/graphics/Renderer.h"

#include "engine/base/Quoted.h"

#include <SDL.h>
#include <fmt/format.h>

#include <span>
#include <stdexcept>
#include <utility>

namespace {

void Require(bool succeeded, std::string_view action) {
    if (!succeeded)
        throw std::runtime_error(fmt::format("Cannot {}: {}", action, Quoted(SDL_GetError())));
}

// A reported limit of 0 counts as unknown and gives `Enough`. Otherwise the smaller side decides:
// 4096 stays 4096, while 16384 is cut to 8192.
int LargestTexture(SDL_Renderer* renderer) {
    constexpr int Enough = 8192;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const int limit = std::min(info.max_texture_width, info.max_texture_height);
    return limit > 0 ? std::min(limit, Enough) : Enough;
}

/// Of a large raster, what one frame uploads: about 2 ms of work on a desktop without a graphics card.
constexpr int MostPacedPixels = 500'000;

SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

} // namespace

Renderer::Renderer(SDL_Renderer* renderer) : _renderer(renderer), _list(LargestTexture(renderer)) {}

void Renderer::UseWorkers(Workers& workers) {
    _list.Images().UseWorkers(workers);
    _list.Images().PaceUploads();
    // Lets `UpdateTextures` leave rows of a large raster for later frames; without it every
    // pending upload is finished at once.
    _pacesUploads = true;
}

void Renderer::Prepare(const std::vector<const Scene*>& scenes, const PixelRect& viewport) {
    _list.Clear();
    for (const Scene* scene : scenes)
        _list.Add(*scene, viewport);
    // Comes after all scenes are added, so that the pages and uploads they bring are included.
    UpdateTextures();
}

void Renderer::Paint(Color barColor) {
    const Pixel bar = Pixel::From(barColor);
    SDL_SetRenderDrawColor(_renderer, bar.r, bar.g, bar.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(_renderer);
    for (const DrawList::Batch& batch : _list.Batches())
        Submit(batch);
    // The renderer would otherwise keep the last batch's clip and cut off what the caller draws
    // next.
    SDL_RenderSetClipRect(_renderer, nullptr);
}

Bitmap Renderer::ReadPixels() const {
    int width = 0, height = 0;
    Require(SDL_GetRendererOutputSize(_renderer, &width, &height) == 0, "measure the screen");
    Bitmap bitmap(width, height);
    // This format means the bytes r, g, b, a in memory on any machine, the same as for the
    // textures. The pitch leaves no padding between rows.
    Require(SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                                 width * sizeof(Pixel)) == 0,
            "read the screen");
    return bitmap;
}

void Renderer::UpdateTextures() {
    auto& pages = _list.Images().GetAtlas().Pages();
    // Goes first, so that textures of pages that left the atlas are destroyed before new ones are
    // created.
    std::erase_if(_textures, [&](const auto& texture) { return !pages.contains(texture.first); });
    for (auto& [id, page] : pages) {
        if (!_textures.contains(id)) {
            SDL_Texture* created =
                SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, page.width, page.height);
            // Checked before the map takes ownership, so a null texture is never stored.
            Require(created, "create a texture");
            _textures.try_emplace(id, created, SDL_DestroyTexture);
            SDL_SetTextureScaleMode(created, SDL_ScaleModeLinear);
        }
        SDL_Texture* texture = _textures.at(id).get();
        // Each upload advances by a band per frame: a slot 2048 wide gets 500000 / 2048 = 244
        // rows, so 2048 rows take nine frames. `std::max` keeps a very wide slot from getting 0
        // rows and never finishing.
        if (_pacesUploads && !page.packer) {
            // The page of one large raster, which nothing shows until it is whole.
            for (Atlas::Upload& upload : page.uploads)
                UploadRows(texture, upload, std::max(1, MostPacedPixels / upload.slot.width));
            // `UploadRows` never goes past the slot's height, so a finished upload meets this
            // equality exactly.
            std::erase_if(page.uploads,
                          [](const Atlas::Upload& upload) { return upload.rowsDone == upload.slot.height; });
            continue;
        }
        // Moves the list out of the page, which leaves it empty and frees the bitmaps after the
        // loop.
        for (Atlas::Upload& upload : std::exchange(page.uploads, {}))
            UploadRows(texture, upload, upload.slot.height);
    }
}

void Renderer::UploadRows(SDL_Texture* texture, Atlas::Upload& upload, int rows) {
    const PixelRect& slot = upload.slot;
    rows = std::min(rows, slot.height - upload.rowsDone);
    const SDL_Rect band{slot.x, slot.y + upload.rowsDone, slot.width, rows};
    // Skips the rows of earlier calls. The bitmap must be exactly as wide as the slot, since the
    // slot's width also serves as the pitch.
    const Pixel* first = upload.bitmap.pixels.data() + static_cast<std::size_t>(upload.rowsDone) * slot.width;
    SDL_UpdateTexture(texture, &band, first, slot.width * sizeof(Pixel));
    upload.rowsDone += rows;
}

bool Renderer::IsOpaque(const DrawList::Batch& batch) const {
    // The page's flag is tested first because it spares the walk over the batch's vertices, four
    // for each quad. A single translucent tint is enough to need blending.
    return _list.Images().GetAtlas().Pages().at(batch.page).isOpaque &&
           std::ranges::all_of(std::span(_list.Vertices()).subspan(batch.firstQuad * 4, batch.quads * 4),
                               &Pixel::IsOpaque, &DrawList::Vertex::color);
}

void Renderer::Submit(const DrawList::Batch& batch) {
    // The indices only grow and are shared by all batches. Quad 1 adds 4, 5, 6, 4, 6, 7.
    for (int quad = static_cast<int>(_indices.size()) / 6; quad < batch.quads; ++quad)
        for (const int corner : {0, 1, 2, 0, 2, 3})
            _indices.push_back(quad * 4 + corner);

    const SDL_Rect clip = ToSdl(batch.clip);
    SDL_RenderSetClipRect(_renderer, &clip);
    SDL_Texture* texture = _textures.at(batch.page).get();
    // Set anew for each batch, since a texture keeps its mode and another batch of the same page
    // may have translucent tints.
    SDL_SetTextureBlendMode(texture, IsOpaque(batch) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Starting at the batch's own first vertex lets the shared indices count from 0.
    const DrawList::Vertex& first = _list.Vertices()[batch.firstQuad * 4];
    constexpr int Stride = sizeof(DrawList::Vertex);
    // The cast below reads each `Pixel` as an `SDL_Color`, so both must agree in size and channel
    // order.
    static_assert(sizeof(Pixel) == sizeof(SDL_Color));
    SDL_RenderGeometryRaw(_renderer, texture, &first.position.x, Stride,
                          reinterpret_cast<const SDL_Color*>(&first.color), Stride, &first.uv.x, Stride,
                          batch.quads * 4, _indices.data(), batch.quads * 6, sizeof(int));
}
