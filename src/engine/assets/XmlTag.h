#pragma once

#include <optional>
#include <string_view>

/// One tag of XML text, which it points into: as much of XML as it takes to cut an SVG file into pieces.
struct XmlTag {
    enum class Kind { Opening, Closing, SelfClosing };

    Kind kind = Kind::Opening;
    std::string_view name;
    /// All that stands between the name and the end of the tag.
    std::string_view attributes;
    /// The offsets of its `<`, and of what follows its `>`.
    std::size_t begin = 0;
    std::size_t end = 0;

    /// The first whole tag from an offset on. Comments and declarations are passed over.
    static std::optional<XmlTag> Next(std::string_view text, std::size_t from);

    /// Empty when there is no such attribute.
    std::string_view Attribute(std::string_view key) const;
};
