/*
 * Cuts a square into shelves of full width, and each shelf into columns, with the same first-fit
 * list of gaps for both directions. A shelf lives only while it holds a rectangle. A slot must
 * come back exactly as it was handed out, because its y finds the shelf and its x and width the
 * columns.
 */
#include "engine/graphics/ShelfPacker.h"

namespace {

/// Few different heights let a shelf be used again by more rectangles.
int ShelfHeightFor(int height) {
    // Rounds up: 13 becomes 16, and 65 becomes 96.
    const int step = height <= 64 ? 8 : 32;
    return (height + step - 1) / step * step;
}

} // namespace

std::optional<PixelRect> ShelfPacker::Take(int width, int height) {
    if (width > _size)
        return {};
    const int shelfHeight = ShelfHeightFor(height);
    // A shelf may be up to half taller than needed: 16 rows fit shelves of 16 to 24, but not 32,
    // which would waste too much.
    for (auto& [top, shelf] : _shelfByTop)
        if (shelf.height >= shelfHeight && shelf.height <= shelfHeight * 3 / 2)
            if (const auto left = shelf.columns.Take(width))
                return PixelRect{*left, top, width, height};

    const auto top = _rows.Take(shelfHeight);
    if (!top)
        return {};
    Shelf& shelf = _shelfByTop.emplace(*top, Shelf{shelfHeight, Gaps(_size)}).first->second;
    // Cannot fail, as the new shelf is empty and `width` was checked against `_size`.
    return PixelRect{*shelf.columns.Take(width), *top, width, height};
}

void ShelfPacker::GiveBack(const PixelRect& slot) {
    Shelf& shelf = _shelfByTop.at(slot.y);
    shelf.columns.GiveBack(slot.x, slot.width);
    if (shelf.columns.IsAllFree()) {
        // Returns the shelf's rounded height, not the slot's, and before the erase that ends
        // `shelf`.
        _rows.GiveBack(slot.y, shelf.height);
        _shelfByTop.erase(slot.y);
    }
}

std::optional<int> ShelfPacker::Gaps::Take(int length) {
    const auto gap = std::ranges::find_if(_lengthByStart, [&](const auto& free) { return free.second >= length; });
    if (gap == _lengthByStart.end())
        return {};
    const auto [start, available] = *gap;
    _lengthByStart.erase(gap);
    if (available > length)
        _lengthByStart.emplace(start + length, available - length);
    return start;
}

void ShelfPacker::Gaps::GiveBack(int start, int length) {
    // Merges with free neighbours on both sides, which `IsAllFree` relies on as it looks at the
    // first gap alone. With 0–10 and 30–40 free, returning 10–30 leaves the single gap 0–40.
    if (const auto after = _lengthByStart.extract(start + length))
        length += after.mapped();
    const auto next = _lengthByStart.upper_bound(start);
    if (next != _lengthByStart.begin()) {
        if (auto& [before, beforeLength] = *std::prev(next); before + beforeLength == start) {
            beforeLength += length;
            return;
        }
    }
    _lengthByStart.emplace(start, length);
}

int ShelfPacker::Gaps::Free() const {
    int free = 0;
    for (const auto& [start, length] : _lengthByStart)
        free += length;
    return free;
}
