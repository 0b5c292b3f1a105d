#include "engine/base/Quoted.h"

#include <gmock/gmock.h>

namespace {

std::string Repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST(Quoted, KeepsTheTextOnOneHarmlessLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"Zoë sent 7", R"("Zoë sent 7")"},
        {R"(say "hi" \o/)", R"("say \"hi\" \\o/")"},
        {"one\ntwo\r\tthree", R"("one\ntwo\r\tthree")"},
        {"\x1b[2J\x07\x7f", R"("\u001b[2J\u0007\u007f")"},
        // A terminal may take U+009B for the start of a command, and U+2028 is a line break to some programs.
        {"\u009b31m\u2028", R"("\u009b31m\u2028")"},
        {"bad \xff\xc0\xaf byte", R"("bad \xff\xc0\xaf byte")"},
        {Repeated("a", 300), '"' + Repeated("a", 200) + "…\""},
        // Between letters, never inside one: 1 + 99 × 2 bytes.
        {"a" + Repeated("é", 150), "\"a" + Repeated("é", 99) + "…\""},
    };
    for (const auto& [text, quoted] : cases)
        EXPECT_EQ(Quoted(text), quoted);
}

} // namespace
