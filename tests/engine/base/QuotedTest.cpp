/*
 * Checks how text from outside is made fit for one line of a log or terminal. One function quotes
 * whatever it is given, another leaves plain names bare, and a third only tells whether a text
 * could be printed unchanged.
 */
#include "engine/base/Quoted.h"

#include <gmock/gmock.h>

namespace {

std::string Repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Quotes and backslashes get a backslash, invisible or control characters an escape by number
// unless they have a short one, and bytes that are not UTF-8 an escape each. Other letters stay as
// they are.
TEST(Quoted, KeepsTheTextOnOneHarmlessLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"Zoë sent 7", R"("Zoë sent 7")"},
        {R"(say "hi" \o/)", R"("say \"hi\" \\o/")"},
        {"one\ntwo\r\tthree", R"("one\ntwo\r\tthree")"},
        {"\x1b[2J\x07\x7f", R"("\u001b[2J\u0007\u007f")"},
        // A terminal may take U+009B for the start of a command, and U+2028 is a line break to some programs.
        {"\u009b31m\u2028", R"("\u009b31m\u2028")"},
        {"bad \xff\xc0\xaf byte", R"("bad \xff\xc0\xaf byte")"},
        // Marks that would show what follows them in another order, or mirrored.
        {"\u202eevil\u2066\u2069\u200f", R"("\u202eevil\u2066\u2069\u200f")"},
        {Repeated("a", 300), '"' + Repeated("a", 200) + "…\""},
        // Between letters, never inside one: 1 + 99 × 2 bytes.
        {"a" + Repeated("é", 150), "\"a" + Repeated("é", 99) + "…\""},
    };
    for (const auto& [text, quoted] : cases)
        EXPECT_EQ(Quoted(text), quoted);
}

// The limit counts bytes after escaping. A quote takes two, so 100 of them fill the 200 exactly
// and the 101st brings the ellipsis.
TEST(Quoted, CutsWhatIsPrintedAndNotWhatWasGiven) {
    const std::pair<std::string, std::string> cases[] = {
        // 33 escapes of 6 bytes each fill 198 of the 200 bytes.
        {Repeated("\x1b", 300), '"' + Repeated(R"(\u001b)", 33) + "…\""},
        {Repeated("\xff", 300), '"' + Repeated(R"(\xff)", 50) + "…\""},
        {Repeated("\u202e", 100), '"' + Repeated(R"(\u202e)", 33) + "…\""},
        {Repeated("\"", 100), '"' + Repeated(R"(\")", 100) + '"'},
        {Repeated("\"", 101), '"' + Repeated(R"(\")", 100) + "…\""},
    };
    for (const auto& [text, quoted] : cases)
        EXPECT_EQ(Quoted(text), quoted);
}

// An empty name is quoted so that it can be seen at all, and one that must be cut is quoted too.
TEST(Quoted, LeavesPlainNamesAsTheyAre) {
    const std::pair<std::string, std::string> cases[] = {
        {"settings.json", "settings.json"},
        {"../data/branch_index-2", "../data/branch_index-2"},
        {"", R"("")"},
        {"my data", R"("my data")"},
        {"evil\x1b[2J", R"("evil\u001b[2J")"},
        {Repeated("a", 201), '"' + Repeated("a", 200) + "…\""},
    };
    for (const auto& [name, printed] : cases)
        EXPECT_EQ(PlainOrQuoted(name), printed);
}

TEST(Quoted, TellsTextThatCannotGoToATerminalAsItIs) {
    const std::pair<std::string, bool> cases[] = {
        {"Zoë's \"data\" \\ folder", true},
        {"", true},
        {"4\x1b[31mx5", false},
        {"two\nlines", false},
        {"\u202eevil", false},
        {"bad \xff", false},
        {"\u009b31m", false},
    };
    // A failure prints the text quoted, so the message does not itself send the escapes to the
    // terminal.
    for (const auto& [text, harmless] : cases)
        EXPECT_EQ(IsHarmless(text), harmless) << Quoted(text);
}

} // namespace
