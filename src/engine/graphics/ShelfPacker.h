#pragma once

#include "engine/graphics/Bitmap.h"

#include <cstdint>
#include <map>
#include <optional>

/// Places rectangles side by side on the shelves of a square. An emptied shelf is free for any height again.
class ShelfPacker {
public:
    explicit ShelfPacker(int size) : _size(size), _rows(size) {}

    /// None when there is no room.
    std::optional<PixelRect> Take(int width, int height);
    void GiveBack(const PixelRect& slot);
    /// Of the rows that no shelf has taken yet, which a rectangle of any height can use.
    std::int64_t UnshelvedPixels() const { return static_cast<std::int64_t>(_rows.Free()) * _size; }

private:
    /// The free stretches of a line.
    class Gaps {
    public:
        explicit Gaps(int length) : _length(length), _lengthByStart{{0, length}} {}

        std::optional<int> Take(int length);
        void GiveBack(int start, int length);
        bool IsAllFree() const { return !_lengthByStart.empty() && _lengthByStart.begin()->second == _length; }
        int Free() const;

    private:
        int _length;
        std::map<int, int> _lengthByStart;
    };

    struct Shelf {
        int height;
        Gaps columns;
    };

    int _size;
    Gaps _rows;
    std::map<int, Shelf> _shelfByTop;
};
