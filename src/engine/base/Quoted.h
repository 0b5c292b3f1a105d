#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// How text from outside the game goes into the log or an error: in double quotes, on one line, and short. Control
/// characters, line breaks, the marks that reorder text, quotes, backslashes and bytes that are not UTF-8 are escaped,
/// so that the text can neither forge a line nor steer a terminal nor hide what follows it. What stands between the
/// quotes is at most `longest` bytes; longer text is cut there, never inside a letter or an escape, and ends in "…".
std::string Quoted(std::string_view text, std::size_t longest = 200);

/// A name such as a key or a file's path as it is, if it holds nothing but letters, digits and "_-./"; else `Quoted`.
std::string PlainOrQuoted(std::string_view name, std::size_t longest = 200);

/// Whether the text can go to a terminal as it is: UTF-8 without a control character, a line break or a mark that
/// reorders text. `Quoted` never gives any of these but for its quotes and backslashes.
bool IsHarmless(std::string_view text);
