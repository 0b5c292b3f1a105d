#include "engine/graphics/Atlas.h"

namespace {

constexpr int SharedPageSize = 2048;
/// The white square in the corner of a shared page.
constexpr int WhiteSize = 4;

} // namespace

Atlas::Atlas(int largestTexture) : _pageSize(std::min(SharedPageSize, largestTexture)) {
    AddSharedPage();
}

AtlasImage Atlas::Add(const PlacedBitmap& placed) {
    const Bitmap& bitmap = placed.bitmap;
    if (bitmap.pixels.empty())
        return {.bounds = placed.bounds};

    Bitmap bordered = bitmap.Cropped({-Border, -Border, bitmap.width + 2 * Border, bitmap.height + 2 * Border});
    bordered.BleedColors();
    AtlasImage image = Reserve(bordered.width, bordered.height);
    Page& page = _pages.at(image.page);
    ++page.images;
    page.uploads.push_back({image.slot, std::move(bordered)});

    const Rect inside = image.slot.ToRect().Grown(Vec2{-Border});
    const Vec2 pageSize(page.width, page.height);
    image.uv = {inside.min / pageSize, inside.max / pageSize};
    image.bounds = placed.bounds;
    return image;
}

void Atlas::Remove(const AtlasImage& image) {
    if (image.page == AtlasImage::NoPage)
        return;
    Page& page = _pages.at(image.page);
    if (--page.images == 0 && image.page != FirstPage) {
        _pages.erase(image.page);
        return;
    }
    page.packer->GiveBack(image.slot);
    std::erase_if(page.uploads, [&](const Upload& upload) { return upload.slot == image.slot; });
}

Vec2 Atlas::WhitePoint() const {
    return Vec2{WhiteSize / 2.0f / _pageSize};
}

int Atlas::AddSharedPage() {
    Page& page = _pages[_nextPage] = {.width = _pageSize, .height = _pageSize, .packer = ShelfPacker(_pageSize)};
    page.uploads.push_back(
        {*page.packer->Take(WhiteSize, WhiteSize), Bitmap(WhiteSize, WhiteSize, {255, 255, 255, 255})});
    return _nextPage++;
}

AtlasImage Atlas::Reserve(int width, int height) {
    if (std::max(width, height) > _pageSize / 2 || width * height > _pageSize * _pageSize / 16) {
        _pages[_nextPage] = {.width = width, .height = height};
        return {.page = _nextPage++, .slot = {0, 0, width, height}};
    }
    for (auto& [id, page] : _pages)
        if (const auto slot = page.packer ? page.packer->Take(width, height) : std::nullopt)
            return {.page = id, .slot = *slot};
    const int id = AddSharedPage();
    return {.page = id, .slot = *_pages.at(id).packer->Take(width, height)};
}
