/*
 * Resolves a file and a piece into the measures that copies of a handle share, and makes
 * recoloured markup on request.
 */
#include "engine/assets/Picture.h"

#include "engine/assets/SvgFile.h"

const Picture::Data Picture::Nothing;

// `file` is declared first and so set first: later members read from it, as `svg` has been moved
// from.
Picture::Data::Data(std::shared_ptr<const SvgFile> svg, std::string_view pieceId, Palette swaps, std::uint64_t identity)
    : file(std::move(svg)), piece(pieceId), palette(std::move(swaps)), address(file->Address()), key(identity),
      viewBox(file->ViewBox()) {
    if (piece.empty())
        return;
    const SvgFile::Piece& found = file->GetPiece(piece);
    address += '#' + piece;
    pivot = found.pivot;
    viewBox = found.box.value_or(viewBox);
    hasOwnBox = found.box.has_value();
}

std::string Picture::Markup() const {
    return _data ? Recolored(_data->file->Markup(_data->piece), _data->palette) : "";
}
