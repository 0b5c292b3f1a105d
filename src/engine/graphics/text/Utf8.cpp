/*
 * Decodes UTF-8 one character per call, shortening the caller's view by the bytes it has used.
 */
#include "engine/graphics/text/Utf8.h"

#include <bit>

char32_t TakeCodePoint(std::string_view& text) {
    constexpr char32_t Replacement = 0xfffd;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return Replacement;

    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the view, so the next call starts with it.
        if (text.empty() || (text.front() & 0xc0) != 0x80)
            return Replacement;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}
