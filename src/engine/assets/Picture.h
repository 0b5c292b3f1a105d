#pragma once

#include "engine/assets/Palette.h"
#include "engine/base/Math.h"

#include <memory>
#include <string_view>

class SvgFile;

/// A cheap handle to a whole SVG file or to one piece of it, in one palette. It holds no pixels: those are made when
/// it is first drawn. Its measures are in SVG units, but with y up like the scene's.
///
/// A default picture is empty: it draws nothing, and all its measures are zero.
class Picture {
public:
    Picture() = default;

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Picture& other) const { return Key() == other.Key(); }

    const std::string& Address() const { return Get().address; }
    /// The file's, unless the piece has a `data-box` of its own.
    const Rect& ViewBox() const { return Get().viewBox; }
    Vec2 Size() const { return ViewBox().Size(); }
    Vec2 Pivot() const { return Get().pivot; }

    /// False for a piece that shares its file's view box, and may fill little of it or reach beyond it.
    bool HasOwnBox() const { return Get().hasOwnBox; }
    /// The same for every load of one address in one palette.
    std::uint64_t Key() const { return Get().key; }
    /// Expires with the last copy of this handle.
    std::weak_ptr<const void> Lifetime() const { return _data; }
    /// The SVG elements, recoloured and with every `<use>` written out. Throws when one of those is wrong.
    std::string Markup() const;

private:
    friend class Assets;

    struct Data {
        Data() = default;
        /// The whole file when `pieceId` is empty. Throws when there is no such piece.
        Data(std::shared_ptr<const SvgFile> svg, std::string_view pieceId, Palette swaps, std::uint64_t identity);

        std::shared_ptr<const SvgFile> file;
        std::string piece;
        Palette palette;
        std::string address;
        std::uint64_t key = 0;
        Rect viewBox;
        Vec2 pivot{0};
        bool hasOwnBox = true;
    };

    static const Data Nothing;

    explicit Picture(std::shared_ptr<const Data> data) : _data(std::move(data)) {}

    const Data& Get() const { return _data ? *_data : Nothing; }

    std::shared_ptr<const Data> _data;
};
