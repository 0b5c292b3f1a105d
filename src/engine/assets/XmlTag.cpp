/*
 * Finds tags by searching for angle brackets, without building a tree or copying text. `Next` is
 * called again with the `end` of the last tag to walk through a text, and `Attribute` then
 * searches within one tag.
 */
#include "engine/assets/XmlTag.h"

namespace {

constexpr std::string_view Blanks = " \t\r\n";

} // namespace

std::optional<XmlTag> XmlTag::Next(std::string_view text, std::size_t from) {
    for (auto begin = text.find('<', from); begin != text.npos; begin = text.find('<', from)) {
        // A comment may hold a `>` of its own, so it ends only at `-->`.
        const auto last = text.substr(begin).starts_with("<!--") ? text.find("-->", begin) : text.find('>', begin);
        if (last == text.npos)
            break;
        from = last + 1;
        std::string_view inside = text.substr(begin + 1, last - begin - 1);
        if (inside.starts_with('!') || inside.starts_with('?'))
            continue;

        Kind kind = Kind::Opening;
        if (inside.starts_with('/')) {
            kind = Kind::Closing;
            inside.remove_prefix(1);
        } else if (inside.ends_with('/')) {
            kind = Kind::SelfClosing;
            inside.remove_suffix(1);
        }
        // The slash is already gone, so `<g/>` is named `g`. In `<path d="M0 0"/>` the attributes
        // keep their leading blank.
        const std::string_view name = inside.substr(0, inside.find_first_of(Blanks));
        return XmlTag{kind, name, inside.substr(name.size()), begin, from};
    }
    return {};
}

std::string_view XmlTag::Attribute(std::string_view key) const {
    for (auto at = attributes.find_first_not_of(Blanks); at != attributes.npos;) {
        const auto open = attributes.find_first_of("\"'", at);
        // The value ends at the same kind of quote that opened it, so it may contain the other
        // kind.
        const auto close = open == attributes.npos ? open : attributes.find(attributes[open], open + 1);
        if (close == attributes.npos)
            break;
        // Whole names are compared: `id` does not match `data-id`.
        if (attributes.substr(at, attributes.find_first_of("= ", at) - at) == key)
            return attributes.substr(open + 1, close - open - 1);
        at = attributes.find_first_not_of(Blanks, close + 1);
    }
    return {};
}
