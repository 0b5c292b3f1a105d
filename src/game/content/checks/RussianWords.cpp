/*
 * Lowers the case of a word and looks the whole of it up in a fixed list of Russian words.
 */
#include "game/content/checks/RussianWords.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

char32_t ToLower(char32_t code) {
    // Ё lies outside the run from А to Я, so it needs a case of its own.
    if (code >= U'А' && code <= U'Я')
        return code + (U'а' - U'А');
    return code == U'Ё' ? U'ё' : code;
}

} // namespace

bool LeansOnTheNextWord(std::u32string_view word) {
    // Entries must be in lower case. A size above their number would add empty entries, and an
    // empty word would match.
    static constexpr std::array<std::u32string_view, 33> proclitics{
        U"а",   U"в",   U"во",  U"и",   U"к",   U"ко",  U"о",   U"об",  U"с",     U"со",     U"у",
        U"до",  U"за",  U"из",  U"на",  U"не",  U"ни",  U"но",  U"от",  U"по",    U"без",    U"для",
        U"изо", U"меж", U"над", U"обо", U"ото", U"под", U"при", U"про", U"из-за", U"из-под", U"или"};
    std::u32string lower(word);
    std::ranges::transform(lower, lower.begin(), ToLower);
    return std::ranges::find(proclitics, lower) != proclitics.end();
}
