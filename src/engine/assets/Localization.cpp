/*
 * Loads each `.txt` file of a folder into a table named after the file, and turns keys into shown
 * text. A lookup tries the current language, then English, then gives back the key itself;
 * `FillIn` then puts the arguments into what was found. `Find` is const but notes failed keys in a
 * mutable set, so even a lookup can write to shared state.
 */
#include "engine/assets/Localization.h"

#include "engine/base/Quoted.h"

#include <fstream>

namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r";
    // In a text of nothing but blanks the search gives npos, which `min` cuts to the size. Below,
    // npos + 1 wraps round to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

std::string Unescaped(std::string_view raw) {
    std::string text(Trimmed(raw));
    for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;)
        text.replace(at, 2, "\n");
    return text;
}

Localization::Table ReadTable(const std::filesystem::path& file) {
    constexpr std::string_view Separator = " = ";
    std::ifstream stream(file);
    if (!stream)
        throw std::runtime_error(fmt::format("{}: cannot be read", PlainOrQuoted(file.string())));

    Localization::Table table;
    std::string rawLine;
    for (int number = 1; std::getline(stream, rawLine); ++number) {
        const std::string_view line = Trimmed(rawLine);
        if (line.empty() || line.starts_with('#'))
            continue;
        // The first separator counts: `a = b = c` has the key `a`. The line is already trimmed, so
        // a key with no text after its ` = ` has lost the last blank and is refused.
        const std::size_t split = line.find(Separator);
        if (split == std::string_view::npos)
            throw std::runtime_error(
                fmt::format("{}:{}: expected \"key = text\"", PlainOrQuoted(file.string()), number));
        // A key that comes twice keeps its later text.
        table[Unescaped(line.substr(0, split))] = Unescaped(line.substr(split + Separator.size()));
    }
    return table;
}

} // namespace

Localization::Localization(const std::filesystem::path& folder) {
    if (std::error_code error; !std::filesystem::is_directory(folder, error))
        throw std::runtime_error(fmt::format("{}: the folder of texts is missing", PlainOrQuoted(folder.string())));
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".txt")
            _tables[entry.path().stem().string()] = ReadTable(entry.path());
}

void Localization::SetLanguage(std::string_view language) {
    _language = _tables.contains(language) ? language : FallbackLanguage;
    Changed();
}

bool Localization::HasKey(std::string_view key) const {
    return FindIn(_language, key) || FindIn(FallbackLanguage, key);
}

const std::string* Localization::FindIn(std::string_view language, std::string_view key) const {
    const auto table = _tables.find(language);
    if (table == _tables.end())
        return nullptr;
    const auto entry = table->second.find(key);
    return entry == table->second.end() ? nullptr : &entry->second;
}

std::string_view Localization::Find(std::string_view key) const {
    for (const std::string_view language : {std::string_view(_language), FallbackLanguage})
        if (const std::string* text = FindIn(language, key))
            return *text;
    _missingKeys.emplace(key);
    return key;
}

std::string Localization::FillIn(std::string_view text, const std::vector<std::string>& args) {
    std::string filled;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool inBraces = text[at] == '{' && at + 2 < text.size() && text[at + 2] == '}';
        // `{1}` gives '1' - '0' = 1. A character below '0' wraps round to a huge index, and 'a'
        // gives 49, so braces with no argument to match are copied as they stand.
        const std::size_t index = inBraces ? text[at + 1] - '0' : args.size();
        if (index < args.size()) {
            filled += args[index];
            // With the loop's own step this passes the three characters of `{0}`. The argument
            // itself is not searched for braces.
            at += 2;
        } else {
            filled += text[at];
        }
    }
    return filled;
}
