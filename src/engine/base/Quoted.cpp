#include "engine/base/Quoted.h"

#include <fmt/format.h>

#include <algorithm>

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

/// Controls of both ranges, the separators that some programs take for a line break, and the marks that reorder
/// what follows them: an embedding, override or isolate could make a forged line read as the game's own.
bool MustEscape(char32_t point) {
    const auto within = [point](char32_t first, char32_t last) { return point >= first && point <= last; };
    return point < 0x20 || within(0x7f, 0x9f) || point == 0x61c || within(0x200e, 0x200f) || within(0x2028, 0x202e) ||
           within(0x2066, 0x2069);
}

/// How one well-formed sequence is printed.
std::string Printed(std::string_view sequence) {
    switch (const char32_t point = CodePoint(sequence)) {
    case '"': return "\\\"";
    case '\\': return "\\\\";
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    default:
        return MustEscape(point) ? fmt::format("\\u{:04x}", static_cast<std::uint32_t>(point)) : std::string(sequence);
    }
}

bool IsPlain(char letter) {
    const auto within = [letter](char first, char last) { return letter >= first && letter <= last; };
    return within('a', 'z') || within('A', 'Z') || within('0', '9') ||
           std::string_view("_-./").find(letter) != std::string_view::npos;
}

} // namespace

std::string Quoted(std::string_view text, std::size_t longest) {
    std::string inside;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = SequenceLength(text.substr(at));
        const std::string piece = length == 0 ? fmt::format("\\x{:02x}", static_cast<unsigned char>(text[at]))
                                              : Printed(text.substr(at, length));
        if (inside.size() + piece.size() > longest)
            break;
        inside += piece;
        at += std::max<std::size_t>(length, 1);
    }
    return fmt::format("\"{}{}\"", inside, at < text.size() ? "…" : "");
}

std::string PlainOrQuoted(std::string_view name, std::size_t longest) {
    if (!name.empty() && name.size() <= longest && std::ranges::all_of(name, IsPlain))
        return std::string(name);
    return Quoted(name, longest);
}

bool IsHarmless(std::string_view text) {
    for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
        length = SequenceLength(text.substr(at));
        if (length == 0 || MustEscape(CodePoint(text.substr(at, length))))
            return false;
    }
    return true;
}
