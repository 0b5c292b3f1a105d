#include "engine/base/Quoted.h"

#include <fmt/format.h>

namespace {

/// By the first byte; 0 for one that cannot begin a sequence.
std::size_t LengthFrom(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead < 0xc2)
        return 0;
    if (lead < 0xe0)
        return 2;
    if (lead < 0xf0)
        return 3;
    return lead < 0xf5 ? 4 : 0;
}

/// The length of the well-formed UTF-8 sequence at the start of `text`, or 0.
std::size_t SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    const std::size_t length = LengthFrom(lead);
    if (length == 0 || length > text.size())
        return 0;
    for (std::size_t at = 1; at < length; ++at)
        if ((byte(at) & 0xc0) != 0x80)
            return 0;
    // Overlong forms, surrogates and code points past U+10FFFF.
    if ((lead == 0xe0 && byte(1) < 0xa0) || (lead == 0xed && byte(1) >= 0xa0) || (lead == 0xf0 && byte(1) < 0x90) ||
        (lead == 0xf4 && byte(1) >= 0x90))
        return 0;
    return length;
}

char32_t CodePoint(std::string_view sequence) {
    if (sequence.size() == 1)
        return static_cast<unsigned char>(sequence[0]);
    char32_t point = static_cast<unsigned char>(sequence[0]) & (0x7f >> sequence.size());
    for (const char byte : sequence.substr(1))
        point = (point << 6) | (static_cast<unsigned char>(byte) & 0x3f);
    return point;
}

/// Controls of both ranges, and the separators that some programs take for a line break.
bool MustEscape(char32_t point) {
    return point < 0x20 || (point >= 0x7f && point < 0xa0) || point == 0x2028 || point == 0x2029;
}

} // namespace

std::string Quoted(std::string_view text, std::size_t longest) {
    std::string quoted = "\"";
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = SequenceLength(text.substr(at));
        if (at + std::max<std::size_t>(length, 1) > longest)
            break;
        if (length == 0) {
            quoted += fmt::format("\\x{:02x}", static_cast<unsigned char>(text[at]));
            ++at;
            continue;
        }
        const std::string_view sequence = text.substr(at, length);
        at += length;
        switch (const char32_t point = CodePoint(sequence)) {
        case '"': quoted += "\\\""; break;
        case '\\': quoted += "\\\\"; break;
        case '\n': quoted += "\\n"; break;
        case '\r': quoted += "\\r"; break;
        case '\t': quoted += "\\t"; break;
        default:
            if (MustEscape(point))
                quoted += fmt::format("\\u{:04x}", static_cast<std::uint32_t>(point));
            else
                quoted += sequence;
        }
    }
    if (at < text.size())
        quoted += "…";
    return quoted + "\"";
}
