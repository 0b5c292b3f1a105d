#pragma once

#include "tools/playtest/Playtest.h"

/// What is wrong with the texts on the screen, a line each: a label that does not fit, leaves the screen, covers
/// another of the same screen, or shows a key or an unfilled argument.
///
/// In Russian it also finds words in Latin letters, which are hard-coded or left over from the language before, and a
/// line that ends on a short word, as и, на or без, that belongs with the word after it.
std::vector<std::string> Proofread(Playtest& player);
