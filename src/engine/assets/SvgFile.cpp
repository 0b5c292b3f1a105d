/*
 * Cuts an SVG text into the direct children of its root, and later joins them into markup again.
 * The constructor sorts the children into definitions, shown elements and named pieces, all of
 * them views into `_text`. `Markup` copies the chosen elements tag by tag and hands each `<use>`
 * to `Expand`, which calls `Markup` on the target one level deeper. The files opened on the way
 * are shared through one `OpenFiles` map per outer call.
 */
#include "engine/assets/SvgFile.h"

#include "engine/assets/Palette.h"
#include "engine/base/Quoted.h"

#include <fmt/format.h>

#include <charconv>

namespace {

constexpr int DeepestUse = 16;

} // namespace

SvgFile::SvgFile(AssetFolder folder, std::string_view address)
    : _folder(std::move(folder)), _address(AssetFolder::Locate(address)), _text(_folder.ReadText(_address)) {
    const auto root = XmlTag::Next(_text, 0);
    if (!root || root->name != "svg")
        throw AssetError(_address, "not an SVG file");
    _viewBox = Box(*root, "viewBox");

    // The tags not yet closed, with the root at the bottom. A self-closing tag is pushed and
    // popped in one turn, so it takes the same path as a pair.
    std::vector<XmlTag> open{*root};
    for (auto tag = XmlTag::Next(_text, root->end); tag && !open.empty(); tag = XmlTag::Next(_text, tag->end)) {
        if (tag->kind != XmlTag::Kind::Closing)
            open.push_back(*tag);
        if (tag->kind == XmlTag::Kind::Opening)
            continue;
        // A copy, as the entry is popped before it is used.
        const XmlTag opening = open.back();
        // Leaves the unmatched tag on the stack, so the check after the loop reports it.
        if (opening.name != tag->name)
            break;
        open.pop_back();
        // Only the root is left open, so what has just closed is its direct child.
        if (open.size() == 1)
            AddElement(opening, std::string_view(_text).substr(opening.begin, tag->end - opening.begin));
    }
    if (!open.empty() && open.back().kind == XmlTag::Kind::Opening)
        throw AssetError(_address, fmt::format("<{}> is not closed", PlainOrQuoted(open.back().name)));
}

// When two pieces share an id, the first in the file is found.
const SvgFile::Piece& SvgFile::GetPiece(std::string_view id) const {
    const auto piece = std::ranges::find(_pieces, id, &Piece::id);
    if (piece == _pieces.end())
        throw AssetError(_address, fmt::format("no piece {}", Quoted(id)));
    return *piece;
}

std::string SvgFile::Markup(std::string_view piece) const {
    OpenFiles files;
    return Markup(piece, files, 0);
}

void SvgFile::AddElement(const XmlTag& opening, std::string_view markup) {
    if (opening.name == "defs") {
        _definitions.push_back(markup);
        return;
    }
    const bool isGroup = opening.name == "g";
    // A hidden group is left out of the whole picture, but with an id it is still a piece that can
    // be asked for.
    const bool hidden = isGroup && opening.Attribute("data-hidden") == "true";
    if (!hidden)
        _shown.push_back(markup);
    if (!isGroup || opening.Attribute("id").empty())
        return;

    Piece piece{.id = opening.Attribute("id"),
                .parent = opening.Attribute("data-parent"),
                .track = opening.Attribute("data-track"),
                .hidden = hidden,
                .markup = markup};
    if (piece.track.empty())
        piece.track = piece.id;
    if (!opening.Attribute("data-pivot").empty()) {
        const auto pivot = Numbers(opening, "data-pivot", 2);
        // SVG has y down, so a pivot of "10 20" becomes (10, -20).
        piece.pivot = {pivot[0], -pivot[1]};
    }
    if (!opening.Attribute("data-box").empty())
        piece.box = Box(opening, "data-box");
    _pieces.push_back(piece);
}

std::vector<float> SvgFile::Numbers(const XmlTag& tag, std::string_view attribute, std::size_t count) const {
    const std::string_view text = tag.Attribute(attribute);
    std::vector<float> numbers(count);
    std::size_t at = 0;
    for (float& number : numbers) {
        // Clamped to the size, so that a text with too few numbers gives an empty range, which
        // fails to parse and throws. A missing attribute ends the same way.
        at = std::min(text.find_first_not_of(" ,", at), text.size());
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), number);
        if (error != std::errc{})
            throw AssetError(_address, fmt::format("{}={}: expected {} numbers", attribute, Quoted(text), count));
        at = end - text.data();
    }
    return numbers;
}

Rect SvgFile::Box(const XmlTag& tag, std::string_view attribute) const {
    const auto box = Numbers(tag, attribute, 4);
    // Turning y over swaps top and bottom: "10 20 30 40" spans x from 10 to 40 and y from -60 to
    // -20.
    const Rect rect{{box[0], -box[1] - box[3]}, {box[0] + box[2], -box[1]}};
    if (rect.IsEmpty())
        throw AssetError(_address, fmt::format("{}: the box is empty", attribute));
    return rect;
}

std::string SvgFile::Markup(std::string_view piece, OpenFiles& files, int depth) const {
    std::string markup;
    for (const std::string_view definition : _definitions)
        markup += definition;
    for (const std::string_view element : piece.empty() ? _shown : std::vector{GetPiece(piece).markup}) {
        // Only the tags are copied: the rasteriser takes a `<` or `>` in a comment for markup.
        for (auto tag = XmlTag::Next(element, 0); tag; tag = XmlTag::Next(element, tag->end)) {
            if (tag->name != "use")
                markup += element.substr(tag->begin, tag->end - tag->begin);
            else if (tag->kind != XmlTag::Kind::Closing)
                markup += Expand(*tag, files, depth);
        }
    }
    return markup;
}

std::string SvgFile::Expand(const XmlTag& use, OpenFiles& files, int depth) const {
    const std::string_view href = use.Attribute("href");
    const auto failure = [&](std::string_view problem) {
        return AssetError(_address, fmt::format("<use href={}>: {}", Quoted(href), problem));
    };
    const AddressParts target(href);
    const auto palette = ParsePalette(use.Attribute("data-recolor"));
    if (!palette)
        throw failure("data-recolor: expected pairs like #ffcf9e:#a8d98a");
    // A cycle is known only by its depth: depths 0 to 15 are expanded, and a `<use>` at depth 16
    // is refused.
    if (depth == DeepestUse)
        throw failure("it uses itself");

    try {
        const auto path = std::filesystem::path(_address).parent_path() / target.file;
        const std::string address = AssetFolder::Locate(path.generic_string());
        // Each file is read once per outer call. Map entries stay where they are, so this
        // reference holds while deeper calls add more files.
        const SvgFile& file = target.file.empty() ? *this : files.try_emplace(address, _folder, address).first->second;
        // The group keeps the attributes of the `<use>`, such as its transform; they begin with
        // their own blank. Inner palettes have been applied by now, so this one acts on their
        // results.
        return fmt::format("<g{}>{}</g>", use.attributes,
                           Recolored(file.Markup(target.fragment, files, depth + 1), *palette));
    } catch (const AssetError& error) {
        // Only the outermost `<use>` adds its name, so the message has one prefix however deep the
        // problem lies.
        if (depth > 0)
            throw;
        throw failure(error.what());
    }
}
