#pragma once

#include "engine/assets/AssetFolder.h"
#include "engine/assets/XmlTag.h"
#include "engine/base/Math.h"

#include <map>
#include <vector>

/// An SVG file cut into its top-level elements. Loading reads no further than that: the files that it uses are opened
/// only when its markup is asked for. Measures are in SVG units with y up.
class SvgFile {
public:
    struct Piece {
        std::string_view id;
        /// The id of what it hangs on in a clip, and the name of the track that moves it.
        std::string_view parent;
        std::string_view track;
        Vec2 pivot{0};
        std::optional<Rect> box;
        bool hidden = false;
        std::string_view markup;
    };

    SvgFile(AssetFolder folder, std::string_view address);
    SvgFile(const SvgFile&) = delete;

    const std::string& Address() const { return _address; }
    const Rect& ViewBox() const { return _viewBox; }
    /// In drawing order.
    const std::vector<Piece>& Pieces() const { return _pieces; }
    /// Throws when there is none.
    const Piece& GetPiece(std::string_view id) const;

    /// The elements of one piece, or of all that is not hidden when `piece` is empty, with every `<use>` written out.
    std::string Markup(std::string_view piece) const;

private:
    using OpenFiles = std::map<std::string, SvgFile>;

    void AddElement(const XmlTag& opening, std::string_view markup);
    std::vector<float> Numbers(const XmlTag& tag, std::string_view attribute, std::size_t count) const;
    Rect Box(const XmlTag& tag, std::string_view attribute) const;
    std::string Markup(std::string_view piece, OpenFiles& files, int depth) const;
    std::string Expand(const XmlTag& use, OpenFiles& files, int depth) const;

    AssetFolder _folder;
    std::string _address;
    /// What all the views point into.
    std::string _text;
    Rect _viewBox;
    std::vector<Piece> _pieces;
    std::vector<std::string_view> _definitions;
    std::vector<std::string_view> _shown;
};
