#pragma once

// What Russian typesetting asks of a line's end.

#include <string_view>

/// Whether a line must not end on the word, as it belongs with the word after it: a preposition or conjunction of up
/// to three letters, or не and ни, as и, на, без and для. Also when it opens a sentence, as За and Для.
bool LeansOnTheNextWord(std::u32string_view word);
