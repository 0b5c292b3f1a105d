/*
 * Packs bordered bitmaps onto pages and queues their pixels on the page as uploads. `Add` has
 * `Reserve` find a slot, on a shared page or one of the bitmap's own, and `Remove` gives it back
 * or erases the page. The image returned by `Add` is the key to its slot, so `Remove` must get it
 * unchanged, and once.
 */
#include "engine/graphics/Atlas.h"

#include <utility>

namespace {

constexpr int SharedPageSize = 2048;
/// What overflows the first page is usually little and soon gone, so the next ones are a quarter of its size.
constexpr int SmallPages = 3;
/// The white square in the corner of a shared page.
constexpr int WhiteSize = 4;

} // namespace

Atlas::Atlas(int largestTexture) : _pageSize(std::min(SharedPageSize, largestTexture)) {
    AddSharedPage();
}

Atlas::Bordered::Bordered(const PlacedBitmap& placed) : bounds(placed.bounds) {
    const Bitmap& inside = placed.bitmap;
    if (inside.pixels.empty())
        return;
    // The area reaches one pixel past each side, so a 10 by 10 bitmap becomes 12 by 12 with its
    // edges repeated.
    bitmap = inside.Cropped({-Border, -Border, inside.width + 2 * Border, inside.height + 2 * Border});
    isOpaque = bitmap.IsOpaque();
    if (!isOpaque)
        bitmap.BleedColors();
}

AtlasImage Atlas::Add(Bordered bordered) {
    // Nothing is reserved: the page stays `NoPage`, which `Remove` passes over.
    if (bordered.bitmap.pixels.empty())
        return {.bounds = bordered.bounds};

    AtlasImage image = Reserve(bordered.bitmap.width, bordered.bitmap.height);
    Page& page = _pages.at(image.page);
    ++page.images;
    page.isOpaque = !page.packer && bordered.isOpaque;
    page.uploads.push_back({image.slot, std::move(bordered.bitmap)});

    // Growing by a negative border leaves the border out of the texture coordinates: a slot 12
    // wide at x 100 maps to 101 through 111.
    const Rect inside = image.slot.ToRect().Grown(Vec2{-Border});
    const Vec2 pageSize(page.width, page.height);
    image.uv = {inside.min / pageSize, inside.max / pageSize};
    image.bounds = bordered.bounds;
    return image;
}

void Atlas::Remove(const AtlasImage& image) {
    if (image.page == AtlasImage::NoPage)
        return;
    Page& page = _pages.at(image.page);
    // A page of a single bitmap always goes here, so the code below only meets shared pages, which
    // have a packer.
    if (--page.images == 0 && image.page != FirstPage) {
        _pages.erase(image.page);
        if (image.page == _retiring)
            _retiring = AtlasImage::NoPage;
        return;
    }
    page.packer->GiveBack(image.slot);
    // Pixels still waiting must go with the slot, or they could be uploaded over the next image
    // placed there.
    std::erase_if(page.uploads, [&](const Upload& upload) { return upload.slot == image.slot; });
}

bool Atlas::IsUploaded(const AtlasImage& image) const {
    const auto page = _pages.find(image.page);
    // An image without a page has nothing to wait for and counts as uploaded.
    return page == _pages.end() ||
           std::ranges::none_of(page->second.uploads, [&](const Upload& upload) { return upload.slot == image.slot; });
}

Vec2 Atlas::WhitePoint() const {
    // The middle of the white square on a full page. On a page of half the side the same
    // coordinates fall at pixel 1 instead of 2, still inside the square.
    return Vec2{WhiteSize / 2.0f / _pageSize};
}

int Atlas::SharedPages() const {
    return static_cast<int>(
        std::ranges::count_if(_pages, [](const auto& page) { return page.second.packer.has_value(); }));
}

std::int64_t Atlas::FreeSharedPixels(int besides) const {
    std::int64_t free = 0;
    for (const auto& [id, page] : _pages)
        if (page.packer && id != _retiring && id != besides)
            free += page.packer->UnshelvedPixels();
    return free;
}

int Atlas::AddSharedPage() {
    const int pages = SharedPages();
    // The first page is full size, the next three have half its side, and any beyond that are full
    // size again.
    const int size = pages > 0 && pages <= SmallPages ? _pageSize / 2 : _pageSize;
    Page& page = _pages[_nextPage] = {.width = size, .height = size, .packer = ShelfPacker(size)};
    // The white square is not counted in `images`, so it does not keep an otherwise empty page
    // alive.
    page.uploads.push_back(
        {*page.packer->Take(WhiteSize, WhiteSize), Bitmap(WhiteSize, WhiteSize, {255, 255, 255, 255})});
    return _nextPage++;
}

AtlasImage Atlas::Reserve(int width, int height) {
    // With a page size of 2048, a side over 682 or an area over 131072 gets its own page: 400 by
    // 400 does, 300 by 300 does not. What passes is also narrower than a small page.
    if (std::max(width, height) > _pageSize / 3 || width * height > _pageSize * _pageSize / 32) {
        _pages[_nextPage] = {.width = width, .height = height};
        return {.page = _nextPage++, .slot = {0, 0, width, height}};
    }
    for (auto& [id, page] : _pages)
        if (const auto slot = page.packer && id != _retiring ? page.packer->Take(width, height) : std::nullopt)
            return {.page = id, .slot = *slot};
    // Better to keep the retiring page than to add another.
    if (_retiring != AtlasImage::NoPage) {
        if (const auto slot = _pages.at(_retiring).packer->Take(width, height))
            return {.page = std::exchange(_retiring, AtlasImage::NoPage), .slot = *slot};
    }
    const int id = AddSharedPage();
    return {.page = id, .slot = *_pages.at(id).packer->Take(width, height)};
}
