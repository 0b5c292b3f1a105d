#pragma once

#include "engine/graphics/AtlasImage.h"
#include "engine/graphics/ShelfPacker.h"

#include <cstdint>
#include <map>

/// Shares out the room on texture pages, and holds new pixels until a renderer takes them. Small bitmaps share pages
/// so that they are drawn in one batch; a large one has a page to itself, which goes with it.
class Atlas {
public:
    /// A bitmap with the border that filtering needs. Any thread may make one.
    struct Bordered {
        explicit Bordered(const PlacedBitmap& placed);

        Bitmap bitmap;
        Rect bounds;
        bool isOpaque = false;
    };

    struct Upload {
        PixelRect slot;
        Bitmap bitmap;
        /// Those at the top that are on the texture already.
        int rowsDone = 0;
    };

    struct Page {
        int width = 0;
        int height = 0;
        /// None on the page of a single bitmap.
        std::optional<ShelfPacker> packer;
        int images = 0;
        /// It holds a single bitmap, through which nothing shows.
        bool isOpaque = false;
        std::vector<Upload> uploads;
    };

    /// A shared page that is always there.
    static constexpr int FirstPage = 0;
    /// Pixels that are added on each side of a bitmap.
    static constexpr int Border = 1;

    explicit Atlas(int largestTexture);

    AtlasImage Add(Bordered bordered);
    void Remove(const AtlasImage& image);

    /// A shared page that takes no new bitmaps, so that it goes when its last one is removed; `AtlasImage::NoPage`
    /// when there is none. Should the other pages have no room for a bitmap, it takes it after all, and stays.
    int RetiringPage() const { return _retiring; }
    void Retire(int page) { _retiring = page; }
    bool IsRetiring(const AtlasImage& image) const {
        return image.page != AtlasImage::NoPage && image.page == _retiring;
    }
    /// On no shelf yet, of the shared pages that take new bitmaps but `besides`.
    std::int64_t FreeSharedPixels(int besides) const;

    /// By id; the id of a page that is gone is never used again.
    std::map<int, Page>& Pages() { return _pages; }
    const std::map<int, Page>& Pages() const { return _pages; }
    int SharedPages() const;
    bool IsShared(int page) const { return _pages.at(page).packer.has_value(); }
    bool HasOwnPage(const AtlasImage& image) const { return image.page > FirstPage && !IsShared(image.page); }
    /// Whether a renderer has taken all of the image's pixels.
    bool IsUploaded(const AtlasImage& image) const;
    /// The texture coordinates at which every shared page is white.
    Vec2 WhitePoint() const;

private:
    int AddSharedPage();
    AtlasImage Reserve(int width, int height);

    int _pageSize;
    int _nextPage = FirstPage;
    std::map<int, Page> _pages;
    int _retiring = AtlasImage::NoPage;
};
